#pragma once
// What the compás player and its loop patterns use of the screens around
// them. The root gives it; the objects it names are built after the
// player's own, so they are asked for when needed.

#include <functional>
#include <memory>
#include <string>

#include "platform/display.h"
#include "platform/local_store.h"
#include "services/dance_builder_palo.h"
#include "services/screen_state.h"

namespace velzora {

struct CompasSurroundings {
  // The app's version, read at start-up; the side menu shows it.
  const std::string& version;
  // The dance builder's palo (TablaoPalo): the solo-compás panel plays its loops.
  const TablaoPalo& danceBuilderPalo;
  // The main store, where the loops button marks the loops hint as done.
  std::shared_ptr<plat::LocalStore>& mainStore;
  // The dance builder's side menu: open or opening, and its body.
  const bool& otherMenuOpening;
  std::function<const plat::DisplayObject*()> otherMenu;
  // The volume fader, which stands beside whichever side menu is open.
  std::function<plat::DisplayObject*()> volumeFader;
  // Shows the loops hint, once per install.
  std::function<void()> showLoopsHint;
  // Which mode shows: the player's widgets show in its own mode alone.
  const ScreenState& screen;
};

}  // namespace velzora
