#include "root/shell_screens.h"

#include "root/app_root.h"

namespace velzora {

AppRoot& ShellScreens::root() { return static_cast<AppRoot&>(*this); }

void ShellScreens::buildShellScreens() {}

}  // namespace velzora
