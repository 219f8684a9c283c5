// Play and Stop, and calling up the beat clock of the current palo.

#include <array>

#include "compas/compas_layout.h"
#include "compas/compas_player.h"
#include "compas/compas_side_menu.h"

namespace velzora {
namespace {

enum class Clock { None, Of12, Of4, Of5, Of3 };

struct ClockRange {
  int first, last;
  Clock clock;
};

// The LoopCodes each clock is called up for; any other code (the metronome,
// nothing chosen yet) has none.
constexpr std::array<ClockRange, 21> kClockOfPalo{{
    {0, 4, Clock::Of12},     {12, 16, Clock::Of12},   {21, 21, Clock::Of12},   {23, 23, Clock::Of12},
    {31, 34, Clock::Of12},   {41, 44, Clock::Of12},   {100, 100, Clock::Of12}, {102, 102, Clock::Of12},
    {111, 111, Clock::Of12}, {211, 213, Clock::Of12}, {231, 231, Clock::Of12}, {233, 236, Clock::Of12},
    {6, 6, Clock::Of4},      {8, 11, Clock::Of4},     {61, 63, Clock::Of4},    {81, 83, Clock::Of4},
    {91, 95, Clock::Of4},    {5, 5, Clock::Of5},      {51, 53, Clock::Of5},    {7, 7, Clock::Of3},
    {71, 71, Clock::Of3},
}};

Clock clockOf(int palo) {
  for (const ClockRange& range : kClockOfPalo)
    if (palo >= range.first && palo <= range.last) return range.clock;
  return Clock::None;
}

}  // namespace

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
  BeatClock* clock = nullptr;
  switch (clockOf(player_.palo)) {
    case Clock::Of12: clock = Relojitode12; break;
    case Clock::Of4: clock = Relojitode4; break;
    case Clock::Of5: clock = Relojitode5; break;
    case Clock::Of3: clock = Relojitode3; break;
    case Clock::None: break;
  }
  if (!clock) return;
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
