#include "root/app_root.h"

namespace velzora {

AppRoot::AppRoot(plat::Platform& p) : platform(p) {
  // Bottom to top: the compás player, its fader and panels, its side menu,
  // then the shell's screens, menus and messages over them.
  buildCompasObjects();
  buildSpeedFader();
  buildLoopChoice();
  buildPatternPanels();
  buildCompasSideMenu();
  buildShellScreens();
  buildClipButtons();
  buildShellObjects();
  startUp();
}

}  // namespace velzora
