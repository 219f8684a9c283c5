// The starts of a dance: the play button, from slot 1, and a double click
// on a row's label, from that row.
#include "dancelist/dance_list.h"
#include "services/all_sound.h"
#include "services/dance_builder_palo.h"
#include "services/online_state.h"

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
  setIdle(false);
  plat::DisplayObject* const controls[] = {iconomenu,          neighbours_.menuOpener, neighbours_.tempoButton,
                                           neighbours_.guitarButton, botondeletelistado,   botonsavelistado,
                                           iconodelete,        FolderImage,            iconodisquito};
  for (plat::DisplayObject* control : controls) control->setVisible(false);
}

void DanceList::escucharlistadobaile() {
  if (!idle() || audioinfo[1] == "vacio") {
    iconomenu->setVisible(true);
    neighbours_.menuOpener->setVisible(true);
    finreproduccion();
    return;
  }
  listadobailes->editariconos->setVisible(false);
  hideIdleControls();
  uses_.allSound.stopAllSound();
  beginRun();
  done.fill(true);
  // Counts left by a dance interrupted without a stop (the home button)
  // would make a slot that plays once loop for ever.
  repeticioneshechas.fill(1);
  const TablaoPalo palo = uses_.palo.palocantes;
  if (palo == TablaoPalo::Solea || palo == TablaoPalo::Alegrias) acomodaraudios();
  acomodarsonando();
  if (!uses_.online.isOnline) {
    reproducir(1);
    listadobailedesplegado = true;
    listadobailes->setY(kExpandedTop);
    return;
  }
  reproducirinicial(1);
  if (waitingForFirstFile_) botonplay->setVisible(false);
}

void DanceList::acomodarparareproducir() {
  const bool fromIdle = idle();
  const plat::VolumeTransform silent{0, 0};
  _mp3_[1] = uses_.platform.audio.asset("LDsoka01pa");
  for (int slot = 1; slot <= kSlots; ++slot) {
    auto channel = _mp3_[1]->play(0, 0, silent);
    canal[std::size_t(slot)] = channel;
    uses_.platform.loop.after(kPlaceholderStopMs, [channel] { channel->stop(); });
  }
  hideIdleControls();
  uses_.allSound.stopAllSound();
  beginRun();
  done.fill(true);
  // From an idle list the dance starts afresh; a restart during a dance
  // goes on from the counts the interrupted dance reached.
  if (fromIdle) repeticioneshechas.fill(1);
  acomodaraudios();
  acomodarsonando();
  listadobailedesplegado = true;
  listadobailes->setY(kExpandedTop);
}

void DanceList::reproducirdesde(int k) {
  acomodarparareproducir();
  sonando[std::size_t(k)] = true;
  if (uses_.online.isOnline)
    reproducirinicial(k);
  else
    reproducir(k);
}

}  // namespace velzora
