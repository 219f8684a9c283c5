#include "compas/compas_player.h"

#include "root/app_root.h"

namespace velzora {

CompasPlayer::CompasPlayer(plat::Platform& platform, AllSound& allSound, LoopPlayer& player)
    : platform_(platform), allSound_(allSound), player_(player) {}

AppRoot& CompasPlayer::root() { return static_cast<AppRoot&>(*this); }

void CompasPlayer::buildCompasObjects() {
  plat::Container& stage = platform_.stage.root();
  buildPaloList(stage);
  buildAccompaniment(stage);
  buildAccents(stage);
  buildPlayerControls(stage);
}

}  // namespace velzora
