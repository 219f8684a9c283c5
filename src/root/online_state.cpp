// The online flag: the connectivity monitor's reports and the offline switch.
#include "root/app_root.h"

namespace velzora {

void ShellScreens::chequearconexion() {
  root().watchConnectivity(root().platform.connectivity, [this] { announceStatus(); });
}

void ShellScreens::announceStatus() { visorconexion->gotoAndStop(root().isOnline ? 1 : 2); }

void ShellScreens::desconectar() {
  AppRoot& r = root();
  // Going offline is offered only where no stream is about to be chosen.
  const ScreenState& screen = r.screen;
  if (!r.danceList.idle() && !screen.shows(DanceBuilderPanel::KaraokeAlegrias) &&
      !screen.shows(DanceBuilderPanel::SoloCompas))
    return;
  if (r.isOnline) {
    aviso04online->setVisible(true);
    r.goOffline();
    visorconexion->gotoAndStop(2);
  } else {
    r.pollAgain();
  }
}

}  // namespace velzora
