#include "compas/loop_patterns.h"

#include "root/app_root.h"

namespace velzora {

AppRoot& LoopPatterns::root() { return static_cast<AppRoot&>(*this); }

void LoopPatterns::buildPatternPanels() {}

}  // namespace velzora
