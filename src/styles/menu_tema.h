#pragma once
// The preview mini player that every style list shares: a play/stop button
// whose icon tells its state (shown: ready; hidden: playing) and an info
// button that opens the clip information panel. A style list's preview
// places it beside the row and prepares the browser's preview sound; the
// player only plays that sound when its play button is pressed.

#include "platform/display.h"
#include "platform/event_loop.h"
#include "services/all_sound.h"
#include "services/online_state.h"

namespace velzora {

struct StyleBrowser;

class MenuTema : public plat::Clip {
 public:
  MenuTema(StyleBrowser& browser, const OnlineState& online, AllSound& sound, plat::EventLoop& loop);

  static constexpr double kWidth = 186;
  static constexpr double kHeight = 56;

  plat::Clip* PlayMini = nullptr;
  plat::Button* botonplaymenutema = nullptr;
  plat::Button* botoninfo = nullptr;

  // A press on the play button: plays the preview from its start when
  // ready, else stops all sound; nothing while a dance is under way, which
  // reads the shared channel the preview would play on.
  void playmenutema();
  // A press on the info button.
  void mostrarinfo();
  // A style list's preview puts the player beside one of its rows; the
  // player hides itself on the first frame that list is not shown.
  void standBeside(plat::DisplayObject& list) { beside_ = list.ref(); }

 private:
  void hideBesideHiddenList();

  StyleBrowser& browser_;
  const OnlineState& online_;
  AllSound& sound_;
  plat::ObjectRef beside_;
};

}  // namespace velzora
