#include "compas/compas_player.h"

#include "root/app_root.h"

namespace velzora {

AppRoot& CompasPlayer::root() { return static_cast<AppRoot&>(*this); }

void CompasPlayer::buildCompasObjects() {
  plat::Container& stage = root().platform.stage.root();
  buildPaloList(stage);
  buildAccompaniment(stage);
  buildAccents(stage);
  buildPlayerControls(stage);
  buildSideMenu(stage);
}

// A stop of all sound also withdraws the starts still pending, so nothing
// starts after the user (or a screen change) has silenced the player.
void CompasPlayer::pararsonido() {
  root().platform.audio.stopAll();
  root().cancelPendingStart();
  root().cancelSoloCompasStart();
}

}  // namespace velzora
