/*
 * Turns presses into calls on the browser and the sound service. The visibility of PlayMini is the
 * only playing state kept here, so code that starts or stops the preview elsewhere has to set it
 * too.
 */
#include "styles/menu_tema.h"

#include <memory>

#include "styles/style_browser.h"

namespace velzora {
namespace {

// The info button starts 10 after the square play button, at 56 + 10 = 66, and takes the remaining
// 186 - 66 = 120.
constexpr double kInfoX = MenuTema::kHeight + 10;
constexpr double kInfoWidth = MenuTema::kWidth - kInfoX;

}  // namespace

MenuTema::MenuTema(StyleBrowser& browser, const OnlineState& online, AllSound& sound, plat::EventLoop& loop)
    : plat::Clip("probando2", 1), browser_(browser), online_(online), sound_(sound) {
  // The stop disc on the button shows while the play disc over it is hidden.
  auto play = std::make_unique<plat::Button>("botonplaymenutema");
  play->setArt("stop");
  botonplaymenutema = &addChild(std::move(play), {0, 0, kHeight, kHeight});
  auto icon = std::make_unique<plat::Clip>("PlayMini", 1);
  icon->setArt("play");
  // The icon covers the whole button, so it must leave the presses to it.
  icon->setMouseEnabled(false);
  PlayMini = &addChild(std::move(icon), {0, 0, kHeight, kHeight});
  auto info = std::make_unique<plat::Button>("botoninfo", "Info");
  info->setArt("tab_button");
  botoninfo = &addChild(std::move(info), {kInfoX, 0, kInfoWidth, kHeight});

  botoninfo->on(plat::MouseEventType::Press, [this](plat::MouseEvent&) { mostrarinfo(); });
  botonplaymenutema->on(plat::MouseEventType::Press, [this](plat::MouseEvent&) { playmenutema(); });
  loop.onFrame([this] { hideBesideHiddenList(); });
}

void MenuTema::hideBesideHiddenList() {
  const plat::DisplayObject* list = beside_.get();
  // The list is null before the first standBeside, and then nothing is hidden.
  if (visible() && list && !list->visible()) setVisible(false);
}

void MenuTema::playmenutema() {
  // Comes first, so that a press during a dance neither stops its sound nor changes the icon.
  if (browser_.danceUnderWay()) return;
  if (PlayMini->visible()) {
    if (online_.isOnline)
      browser_.playonline();
    else
      browser_.playapp();
    // A preview whose stream has failed plays nothing and stays ready.
    PlayMini->setVisible(browser_.previewFailed());
  } else {
    sound_.stopAllSound();
    PlayMini->setVisible(true);
  }
}

void MenuTema::mostrarinfo() { browser_.openClipInfo(); }

}  // namespace velzora
