// Play and Stop, and calling up the beat clock of the current palo.

#include "compas/compas_layout.h"
#include "compas/compas_player.h"
#include "compas/compas_side_menu.h"
#include "loopplayer/palo_table.h"

namespace velzora {

void CompasPlayer::playaction() {
  moviestop->setVisible(true);
  movieplay->setVisible(false);
  player_.calcular_newspeed();
  allSound_.stopAllSound();
  player_.playy();
}

void CompasPlayer::stopaction() {
  allSound_.stopAllSound();
  moviestop->setVisible(false);
  movieplay->setVisible(true);
}

void CompasPlayer::mostrarreloj() {
  menu_.menusube = false;
  menu_.botonquitarmenu->setX(kCloserClosedX);
  if (reloj == 2) {
    ocultarreloj();
    return;
  }
  platform_.device.setKeepAwake(true);
  reloj = 2;
  // The clock of the code's palo, the one the beat-clock drive moves; a
  // code of no palo (the metronome, nothing chosen yet) has none.
  const ClockCycle* cycle = clockOfCode(player_.palo);
  if (!cycle) return;
  BeatClock* clock = nullptr;
  switch (cycle->clock) {
    case BeatClockDial::Relojitode12: clock = Relojitode12; break;
    case BeatClockDial::Relojitode4: clock = Relojitode4; break;
    case BeatClockDial::Relojitode5: clock = Relojitode5; break;
    case BeatClockDial::Relojitode3: clock = Relojitode3; break;
  }
  clock->setX(kClockShownX);
  clock->setY(kClockShownY);
}

void CompasPlayer::cambiarreloj() { ocultarreloj(); }

bool CompasPlayer::restartOnKnobRelease() {
  if (movieplay->visible()) return false;
  moviestop->setVisible(true);
  player_.playy();
  return true;
}

}  // namespace velzora
