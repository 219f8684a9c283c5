// The online flag: the connectivity monitor's reports and the offline switch.
#include "root/app_root.h"

namespace velzora {

void ShellScreens::chequearconexion() {
  AppRoot& r = root();
  r.monitor = r.platform.connectivity.create(r.connectivityProbeUrl);
  r.monitor->onStatus([this] { announceStatus(); });
  r.monitor->start();
}

void ShellScreens::announceStatus() {
  AppRoot& r = root();
  r.isOnline = r.monitor->available();
  visorconexion->gotoAndStop(r.isOnline ? 1 : 2);
}

void ShellScreens::desconectar() {
  AppRoot& r = root();
  // Going offline is offered only where no stream is about to be chosen.
  const ScreenState& screen = r.screen;
  if (!screen.danceListIdle() && !screen.shows(DanceBuilderPanel::KaraokeAlegrias) &&
      !screen.shows(DanceBuilderPanel::SoloCompas))
    return;
  if (r.isOnline) {
    aviso04online->setVisible(true);
    r.monitor->stop();
    r.isOnline = false;
    visorconexion->gotoAndStop(2);
  } else {
    // The next report decides; until then nothing changes.
    r.monitor->start();
  }
}

}  // namespace velzora
