#include "loopplayer/loop_choice.h"

#include "root/app_root.h"

namespace velzora {

AppRoot& LoopChoice::root() { return static_cast<AppRoot&>(*this); }

void LoopChoice::buildLoopChoice() {}

}  // namespace velzora
