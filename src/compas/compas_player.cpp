#include "compas/compas_player.h"

#include "root/app_root.h"

namespace velzora {

AppRoot& CompasPlayer::root() { return static_cast<AppRoot&>(*this); }

void CompasPlayer::buildCompasObjects() {}

}  // namespace velzora
