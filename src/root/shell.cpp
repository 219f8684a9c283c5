#include "root/shell.h"

#include "root/app_root.h"

namespace velzora {

AppRoot& Shell::root() { return static_cast<AppRoot&>(*this); }

void Shell::buildShellObjects() {}

void Shell::startUp() {}

}  // namespace velzora
