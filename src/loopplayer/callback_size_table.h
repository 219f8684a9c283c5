#pragma once
// How many frames each block of the loop player holds, by LoopCode and tempo
// (and, for the metronome, by accent pattern). The sizes are measured data
// for particular recordings; no rule derives them.

#include <array>
#include <span>

#include "loopplayer/loop_code.h"

namespace velzora {

inline constexpr int kDefaultCallbackFrames = 8192;

// `key` is a LoopCode, or for the metronome an accent number 1..4; the size
// holds at every whole tempo from fromBpm to toBpm.
struct CallbackSizeRun {
  int key;
  int size;
  int fromBpm;
  int toBpm;
};

// Every LoopCode but the metronome's.
std::span<const CallbackSizeRun> callbackSizesByCode();
// The metronome's, keyed by accent number.
std::span<const CallbackSizeRun> callbackSizesByAccent();

// The block size for the code numbered `palo` at `tempo`; `acento` is used 1-based and only
// for the metronome.
int callbackSize(int palo, int tempo, const std::array<bool, 5>& acento);

}  // namespace velzora
