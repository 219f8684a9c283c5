// The online flag: the connectivity monitor's reports and the offline switch.
#include "root/shell.h"
#include "root/shell_screens.h"

namespace velzora {

void ShellScreens::chequearconexion() {
  parts_.shell.watchConnectivity(parts_.platform.connectivity, [this] { announceStatus(); });
}

void ShellScreens::announceStatus() { visorconexion->gotoAndStop(parts_.shell.isOnline ? 1 : 2); }

void ShellScreens::desconectar() {
  const ShellParts& r = parts_;
  // Going offline is offered only where no stream is about to be chosen.
  const ScreenState& screen = r.shell.screen;
  if (!r.danceList.idle() && !screen.shows(DanceBuilderPanel::KaraokeAlegrias) &&
      !screen.shows(DanceBuilderPanel::SoloCompas))
    return;
  if (r.shell.isOnline) {
    aviso04online->setVisible(true);
    r.shell.goOffline();
    visorconexion->gotoAndStop(2);
  } else {
    r.shell.pollAgain();
  }
}

}  // namespace velzora
