#include "loopplayer/loop_player.h"

#include "root/app_root.h"

namespace velzora {

AppRoot& LoopPlayer::root() { return static_cast<AppRoot&>(*this); }

void LoopPlayer::buildSpeedFader() {}

}  // namespace velzora
