#pragma once
// How many frames each block of the loop player holds, by LoopCode and tempo
// (and, for the metronome, by accent pattern). The sizes are measured data
// for particular recordings, kept with each code's recordings; no rule
// derives them.

#include <array>
#include <span>

#include "loopplayer/loop_code.h"
#include "loopplayer/loop_recording.h"

namespace velzora {

// `key` is a LoopCode, or for the metronome an accent number 1..4; the size
// holds at every whole tempo from fromBpm to toBpm.
struct CallbackSizeRun {
  int key;
  int size;
  int fromBpm;
  int toBpm;
};

// Every LoopCode's but the metronome's, gathered from the palos' recordings.
std::span<const CallbackSizeRun> callbackSizesByCode();
// The metronome's, keyed by accent number.
std::span<const CallbackSizeRun> callbackSizesByAccent();

// The block size for the code numbered `palo` at `tempo`; `acento` is used 1-based and only
// for the metronome.
int callbackSize(int palo, int tempo, const std::array<bool, 5>& acento);

}  // namespace velzora
