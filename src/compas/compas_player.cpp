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
}

}  // namespace velzora
