/*
 * Shows the tutorial as a clip whose frames are its pages. The buttons just move the clip between
 * frames; a script on each frame writes that page's text into the one shared text field, so the
 * frame number is the sole record of the page shown.
 */
#include "root/tutorial.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace velzora {

namespace {

// The array's size sets the clip's frame count, so adding a page means adding a string here and
// raising the size; the "1/4" counters are part of the texts and need changing by hand.
constexpr std::array<const char*, 4> kPages{
    "1/4\nElige un estilo y toca sus letras,\nfalsetas y compases para oírlos.",
    "2/4\nAñade cada trozo al listado de baile;\nse tocan uno tras otro.",
    "3/4\nCon play escuchas tu baile entero;\nguárdalo con el disquito.",
    "4/4\nEn el menú tienes solo compás,\nkaraoke y el reproductor de compás.",
};

plat::Button* addButton(plat::Container& clip, std::string name, std::string label, double x,
                        std::function<void()> action) {
  auto& button = clip.addChild(std::make_unique<plat::Button>(std::move(name), std::move(label)));
  button.setX(x);
  button.setY(960);
  button.setWidth(160);
  button.setHeight(90);
  button.setFill(0x8A1C1CFF);
  button.setArt("menu_entry");
  button.on(plat::MouseEventType::Click, [action = std::move(action)](plat::MouseEvent&) { action(); });
  return &button;
}

}  // namespace

Tutorial_78::Tutorial_78() : plat::Clip("tutoriales", int(kPages.size())) {
  setWidth(640);
  setHeight(1136);
  setFill(0x101820F8);
  setArt("tutorial");
  // The title the page's rule stands under.
  auto& title = addChild(std::make_unique<plat::TextField>("titulotutorial"));
  title.setText("Tutorial");
  title.setFontSize(44);
  title.setX(40);
  title.setY(112);
  title.setWidth(560);
  title.setHeight(62);
  title.setMouseEnabled(false);
  auto& text = addChild(std::make_unique<plat::TextField>("pagina"));
  text.setFontSize(30);
  text.setX(40);
  text.setY(200);
  text.setWidth(560);
  text.setHeight(600);
  pagina = &text;
  // Frames count from 1 and the array from 0: frame 3 shows kPages[2]. The page is captured by
  // value because the script runs after the loop has ended.
  for (int page = 1; page <= totalFrames(); ++page)
    addFrameScript(page, [this, page] { pagina->setText(kPages[std::size_t(page - 1)]); });
  // Sets the first text directly, so the field is filled without waiting for a frame script to
  // run.
  pagina->setText(kPages[0]);
  // The three buttons are 160 wide with gaps of 40: 40 to 200, 240 to 400, 440 to 600.
  botonretroceder = addButton(*this, "botonretroceder", "<", 40, [this] { retroceder(); });
  botonsalir = addButton(*this, "botonsalir", "Salir", 240, [this] { salir(); });
  botonavanzar = addButton(*this, "botonavanzar", ">", 440, [this] { avanzar(); });
}

void Tutorial_78::avanzar() { nextFrame(); }

void Tutorial_78::retroceder() { prevFrame(); }

// Rewinds as it hides, so the next opening begins at the first page.
void Tutorial_78::salir() {
  gotoAndStop(1);
  setVisible(false);
}

}  // namespace velzora
