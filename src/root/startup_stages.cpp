// The start-up stages that fill the shared state with its first values.

#include "root/shell.h"

namespace velzora {

// Gives the three stores and the version their first values. The names passed to open() identify
// the data on the device, so a changed name would open another store.
void Shell::openStores() {
  const ShellParts& app = parts_;
  plat::Platform& platform = app.platform;
  version = std::string(platform.device.appVersion());
  so = platform.stores.open("VelzoraData-00013");
  mibailealegrias = platform.stores.open("AlegriasData-03");
  mibailesolea = platform.stores.open("SoleaData-03");
  app.karaoke.idleStemChannels(platform.audio);
}

void Shell::initListState() {
  const ShellParts& app = parts_;
  app.compasPlayer.setListStartValues();
  app.loopPlayer.setAccompanimentStartValues();
  // siempreaqui() in the my-dances panel waits for start-up because the palo has no value before
  // this line.
  palocantes = TablaoPalo::None;
  app.clipCatalogue.setSettingStartValues();
  app.danceList.setSlotStartValues();
}

// Sets flags and clocks to their resting values before play.
void Shell::initPlayerState() {
  const ShellParts& app = parts_;
  app.loopPatterns.loopactivado = false;
  app.compasSideMenu.menusube = false;
  app.compasPlayer.setClockStartValues();
  app.loopPlayer.setPlayerStartValues();
  app.styleBrowser.setPreviewStartValue();
  app.danceList.setPlayStartValues();
}

}  // namespace velzora
