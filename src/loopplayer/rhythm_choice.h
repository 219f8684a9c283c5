#pragma once
// What a chooser of the compás player (a palo, a pattern, the metronome)
// loads into the loop player.

#include <string_view>

#include "loopplayer/loop_code.h"

namespace velzora {

struct RhythmChoice {
  LoopCode code;
  int minimum;                 // the speed fader's range (bpm)
  int maximum;
  int tempo;                   // recorded tempo of the first loop, and the knob's until the next frame
  std::string_view firstLoop;  // asset name
  double knobX;                // preset of the speed knob
};

}  // namespace velzora
