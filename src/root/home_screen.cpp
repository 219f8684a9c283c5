#include "root/home_screen.h"

#include <memory>
#include <string>
#include <utility>

namespace velzora {

namespace {

plat::Button* addEntry(plat::Container& home, std::string name, std::string label, double y,
                       std::function<void()> action) {
  // Under the title, centred on the stage, and left of where the loops hint
  // may stand (x 470 on), which stays over the home screen until it is
  // tapped away.
  auto& entry = home.addChild(std::make_unique<plat::Button>(std::move(name), std::move(label)));
  entry.setX(170);
  entry.setY(y);
  entry.setWidth(300);
  entry.setHeight(140);
  entry.setFill(0x8A1C1CFF);
  entry.setArt("menu_entry");
  entry.on(plat::MouseEventType::Press, [action = std::move(action)](plat::MouseEvent&) { action(); });
  return &entry;
}

}  // namespace

HomeScreen::HomeScreen(Entries entries) : plat::Clip("homemovieclip", 1) {
  setWidth(640);
  setHeight(1136);
  setFill(0x1A1410FF);
  setArt("home");
  auto& title = addChild(std::make_unique<plat::TextField>("titulohome"));
  title.setText("Velzora");
  title.setFontSize(64);
  // Centred on the rosette of the artwork (320, 210), over its rule.
  title.setAlign(plat::TextAlign::Center);
  title.setX(120);
  title.setY(160);
  title.setWidth(400);
  title.setHeight(100);
  botonvelzora = addEntry(*this, "botonvelzora", "Compás", 400, std::move(entries.compas));
  botonsolea = addEntry(*this, "botonsolea", "Soleá", 600, std::move(entries.solea));
  botonalegrias = addEntry(*this, "botonalegrias", "Alegrías", 800, std::move(entries.alegrias));
}

}  // namespace velzora
