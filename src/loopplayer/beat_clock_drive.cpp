#include <cmath>

#include "loopplayer/palo_table.h"
#include "loopplayer/loop_player.h"

namespace velzora {

void LoopPlayer::driveBeatClock() {
  const auto& canal1 = *channel_;
  // Before start-up has put a channel and a loop in place there is nothing to follow.
  if (!canal1 || !_mp3) return;
  // The face is seen when this frame reaches the display: it shows what is
  // heard by then.
  const double loops = platform_.stage.seenPositionMs(*canal1) / _mp3->lengthMs() * _playbackSpeed;
  const ClockCycle* cycle = clockOfCode(palo);
  if (!cycle || !std::isfinite(loops) || loops < 0) return;
  plat::Clip* clock = clocks_[static_cast<std::size_t>(cycle->clock)];
  if (!clock) return;
  const auto tick = static_cast<long long>(std::floor(cycle->ticks * loops));
  clock->gotoAndStop(tick == 0 ? cycle->startFrame : frameForTick(*cycle, static_cast<int>(tick % cycle->ticks)));
}

}  // namespace velzora
