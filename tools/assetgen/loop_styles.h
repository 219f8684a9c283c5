#pragma once
// How the loops of each loop code sound: the compás of their palo, the count
// a loop opens on (the one its beat clock shows at the start) and how many
// compases it holds before it repeats.

#include "recipe.h"

namespace assetgen {

struct LoopStyle {
  PaloRhythm rhythm;
  int openingCount = 1;
  int compases = 1;
  ClockTicks clock = {};  // of the beat clock that follows the code
};

// Throws for a code the compás player never plays.
LoopStyle loopStyleForCode(int loopCode);

// The metronome's accent patterns: 1 all counts plain, n > 1 one count in n accented.
LoopStyle metronomeStyle(int accent);

}  // namespace assetgen
