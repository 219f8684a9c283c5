// The dance list's first values at start-up and its handlers on the main
// screen.
#include "dancelist/dance_list.h"
#include "services/listen.h"

namespace velzora {

void DanceList::setSlotStartValues() {
  for (int slot = 1; slot <= kSlots; ++slot) cambiodeaudio[std::size_t(slot)] = 1000;
  // Plays done include the one under way, so both counts start at 1: scheduleNextTake repeats a
  // slot while they differ and moves on when they match, so 1 and 1 plays once.
  for (int slot = 1; slot <= kSlots; ++slot) repetiraudio[std::size_t(slot)] = 1;
  for (int slot = 1; slot <= kSlots; ++slot) repeticioneshechas[std::size_t(slot)] = 1;
  // Starts at slot 2 because setPlayStartValues gives canal[1] its idle channel.
  for (int slot = 2; slot <= kSlots; ++slot) canal[std::size_t(slot)] = uses_.platform.audio.idleChannel();
  silenciar = false;
  done.fill(false);
  for (int slot = 1; slot <= kSlots; ++slot) audioinfo[std::size_t(slot)] = "vacio";
}

void DanceList::setPlayStartValues() {
  acomodarsonando();
  for (int slot = 1; slot <= kSlots; ++slot) textodescriptivo[std::size_t(slot)] = "...";
  listadobailedesplegado = false;
  volumeBooster = plat::VolumeTransform{};
  volumeBoosterNumeral = 100;
  canal[1] = uses_.platform.audio.idleChannel();
  volumeAdjust = plat::VolumeTransform{};
}

void DanceList::listenToDanceList() {
  constexpr auto Press = plat::MouseEventType::Press;
  listen<&DanceList::escucharlistadobaile>(*this, botonplay, Press);
  uses_.platform.loop.onFrame([this] { siempreaqui(); });
  acomodarsonando();
  listen<&DanceList::deletelistado>(*this, botondeletelistado, Press);
  // sumarlistado stores only at slots 1 to 20: from the initial 0 the first add would fill nothing
  // and just step the cursor to 1.
  cambiadodelistado = 1;
  listen<&DanceList::savelistado>(*this, botonsavelistado, plat::MouseEventType::Click);
}

// Uses pointers that buildDanceListObjects sets, so that must run first. The mask shows 420 px of
// the 837 px view.
void DanceList::showIdleList() {
  sombraarribacuandotoca->setVisible(false);
  marcomovil->setVisible(false);
  setIdle(true);
  listadobailes->setMask(MascaraListadoBaile);
}

}  // namespace velzora
