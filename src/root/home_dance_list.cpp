// The dance list's return to idle and its emptying, which the mode switches
// and the back key need before the dance list itself arrives.
#include "root/app_root.h"

namespace velzora {

namespace {

constexpr double kSlotStopMs = 1;
constexpr double kUnsilenceMs = 50;

}  // namespace

void ShellScreens::finreproduccion() {
  AppRoot& r = root();
  r.silenciar = true;
  r.probando2->setX(5000);
  r.iconomenu->setVisible(true);
  r.botonmenu->setVisible(true);
  r.listadobailes->setWidth(550);
  r.listadobailes->setHeight(837);
  r.listadobailes->setX(76);
  r.listadobailes->setY(633);
  r.volumeAdjust.volume = 0;
  for (int slot = 1; slot <= DanceListState::kSlots; ++slot) r.canal[std::size_t(slot)]->setVolumeTransform(r.volumeAdjust);
  plat::DisplayObject* const idleControls[] = {r.Iconoplaylistado,  r.botonspeed,  r.botonguitarra,
                                               r.botondeletelistado, r.botonsavelistado, r.iconodelete,
                                               r.FolderImage,        r.iconodisquito};
  for (plat::DisplayObject* control : idleControls) control->setVisible(true);
  r.listadobailedesplegado = false;
  r.sonando.fill(false);
  r.done.fill(false);
  r.repeticioneshechas.fill(1);
  // Each slot channel becomes a play of the pause clip that ends at once.
  r.cancelClipDownloads();  // a stopped dance loads nothing more
  r._mp3_[1] = r.platform.audio.stream(r.catalogue.at("urlespera"));
  for (int slot = 1; slot <= DanceListState::kSlots; ++slot) {
    auto channel = r._mp3_[1]->play(0, 0, r.volumeAdjust);
    r.canal[std::size_t(slot)] = channel;
    r.platform.loop.after(kSlotStopMs, [channel] { channel->stop(); });
  }
  r.platform.loop.after(kUnsilenceMs, [this] { root().silenciar = false; });
}

void ShellScreens::deletelistado() {
  AppRoot& r = root();
  finreproduccion();
  for (int slot = 1; slot <= DanceListState::kSlots; ++slot) {
    r.audioinfo[std::size_t(slot)] = "vacio";
    r.textodescriptivo[std::size_t(slot)] = "...";
    r.repetiraudio[std::size_t(slot)] = 1;
  }
  r.cambiadodelistado = 1;
}

}  // namespace velzora
