#include "root/app_root.h"

namespace velzora {

AppRoot::AppRoot(plat::Platform& p) : platform(p) {
  // Bottom to top: the compás player, its fader and panels, then the shell's
  // screens, menus and messages over them.
  buildCompasObjects();
  buildSpeedFader();
  buildLoopChoice();
  buildPatternPanels();
  buildShellScreens();
  buildClipButtons();
  buildShellObjects();
  startUp();
}

}  // namespace velzora
