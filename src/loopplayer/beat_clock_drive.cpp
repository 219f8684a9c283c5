#include <cmath>

#include "loopplayer/beat_clock_table.h"
#include "loopplayer/loop_player.h"
#include "root/app_root.h"

namespace velzora {

namespace {

plat::Clip* clockOf(AppRoot& root, BeatClockDial dial) {
  switch (dial) {
    case BeatClockDial::Relojitode12:
      return root.Relojitode12;
    case BeatClockDial::Relojitode4:
      return root.Relojitode4;
    case BeatClockDial::Relojitode5:
      return root.Relojitode5;
    case BeatClockDial::Relojitode3:
      return root.Relojitode3;
  }
  return nullptr;
}

}  // namespace

void LoopPlayer::driveBeatClock() {
  const auto& canal1 = root().canal[1];
  // Before start-up has put a channel and a loop in place there is nothing to follow.
  if (!canal1 || !_mp3) return;
  const double loops = canal1->positionMs() / _mp3->lengthMs() * _playbackSpeed;
  const BeatClockGroup* group = beatClockGroup(root().palo);
  if (!group || !std::isfinite(loops) || loops < 0) return;
  plat::Clip* clock = clockOf(root(), group->clock);
  if (!clock) return;
  const auto tick = static_cast<long long>(std::floor(group->ticks * loops));
  clock->gotoAndStop(tick == 0 ? group->startFrame : frameForTick(*group, static_cast<int>(tick % group->ticks)));
}

}  // namespace velzora
