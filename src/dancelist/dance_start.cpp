// The starts of a dance: the play button, from slot 1, and a double click
// on a row's label, from that row.
#include "root/app_root.h"

namespace velzora {
namespace {

constexpr double kExpandedTop = 85;
constexpr double kPlaceholderStopMs = 1;

}  // namespace

void DanceList::beginRun() {
  ++run_;
  dropScheduledTake();
  runChannels_.clear();  // the stop-all before every start has silenced them
  startedChannel_.fill({});
  endWait();
}

void DanceList::hideIdleControls() {
  AppRoot& r = root();
  plat::DisplayObject* const controls[] = {r.iconomenu,        r.botonmenu,    r.Iconoplaylistado, r.botonspeed,
                                           r.botonguitarra,    r.botondeletelistado, r.botonsavelistado,
                                           r.iconodelete,      r.FolderImage,  r.iconodisquito};
  for (plat::DisplayObject* control : controls) control->setVisible(false);
}

void DanceList::escucharlistadobaile() {
  AppRoot& r = root();
  if (!r.Iconoplaylistado->visible() || audioinfo[1] == "vacio") {
    r.iconomenu->setVisible(true);
    r.botonmenu->setVisible(true);
    finreproduccion();
    return;
  }
  r.listadobailes->editariconos->setVisible(false);
  hideIdleControls();
  r.stopAllSound();
  beginRun();
  done.fill(true);
  // Counts left by a dance interrupted without a stop (the home button)
  // would make a slot that plays once loop for ever.
  repeticioneshechas.fill(1);
  if (r.palocantes == 0 || r.palocantes == 1) r.acomodaraudios();
  acomodarsonando();
  if (!r.isOnline) {
    reproducir(1);
    listadobailedesplegado = true;
    r.listadobailes->setY(kExpandedTop);
    return;
  }
  reproducirinicial(1);
  if (waitingForFirstFile_) r.botonplay->setVisible(false);
}

void DanceList::acomodarparareproducir() {
  AppRoot& r = root();
  const bool fromIdle = r.Iconoplaylistado->visible();
  const plat::VolumeTransform silent{0, 0};
  _mp3_[1] = r.platform.audio.asset("LDsoka01pa");
  for (int slot = 1; slot <= kSlots; ++slot) {
    auto channel = _mp3_[1]->play(0, 0, silent);
    canal[std::size_t(slot)] = channel;
    r.platform.loop.after(kPlaceholderStopMs, [channel] { channel->stop(); });
  }
  hideIdleControls();
  r.stopAllSound();
  beginRun();
  done.fill(true);
  // From an idle list the dance starts afresh; a restart during a dance
  // goes on from the counts the interrupted dance reached.
  if (fromIdle) repeticioneshechas.fill(1);
  r.acomodaraudios();
  acomodarsonando();
  listadobailedesplegado = true;
  r.listadobailes->setY(kExpandedTop);
}

void DanceList::reproducirdesde(int k) {
  AppRoot& r = root();
  acomodarparareproducir();
  sonando[std::size_t(k)] = true;
  if (r.isOnline)
    reproducirinicial(k);
  else
    reproducir(k);
}

}  // namespace velzora
