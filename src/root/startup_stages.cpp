// The start-up stages that fill the shared state with its first values.

#include "root/app_root.h"
#include "root/shell.h"

namespace velzora {

void Shell::openStores() {
  AppRoot& app = root();
  plat::Platform& platform = app.platform;
  version = std::string(platform.device.appVersion());
  so = platform.stores.open("VelzoraData-00013");
  mibailealegrias = platform.stores.open("AlegriasData-03");
  mibailesolea = platform.stores.open("SoleaData-03");
  app.idleStemChannels(platform.audio);
}

void Shell::initListState() {
  AppRoot& app = root();
  app.setListStartValues();
  app.setAccompanimentStartValues();
  palocantes = 1000;
  app.setSettingStartValues();
  for (int slot = 1; slot <= DanceListState::kSlots; ++slot) app.cambiodeaudio[slot] = 1000;
  for (int slot = 1; slot <= DanceListState::kSlots; ++slot) app.repetiraudio[slot] = 1;
  for (int slot = 1; slot <= DanceListState::kSlots; ++slot) app.repeticioneshechas[slot] = 1;
  // Slot 1's channel is shared with the loop player; the next stage gives it.
  for (int slot = 2; slot <= DanceListState::kSlots; ++slot) app.canal[slot] = app.platform.audio.idleChannel();
  app.silenciar = false;
  for (int slot = 1; slot <= DanceListState::kSlots; ++slot) app.done[slot] = false;
  for (int slot = 1; slot <= DanceListState::kSlots; ++slot) app.audioinfo[slot] = "vacio";
}

void Shell::initPlayerState() {
  AppRoot& app = root();
  for (int slot = 1; slot <= DanceListState::kSlots; ++slot) app.sonando[slot] = false;
  for (int slot = 1; slot <= DanceListState::kSlots; ++slot) app.textodescriptivo[slot] = "...";
  app.listadobailedesplegado = false;
  app.loopactivado = false;
  app.menusube = false;
  app.setClockStartValues();
  app.volumeBooster = plat::VolumeTransform{};
  app.volumeBoosterNumeral = 100;
  app.setPlayerStartValues();
  app.setPreviewStartValue();
  app.canal[1] = app.platform.audio.idleChannel();
  app.volumeAdjust = plat::VolumeTransform{};
}

}  // namespace velzora
