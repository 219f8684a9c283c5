#pragma once
// How the loops of each loop code sound: the compás of their palo, the count
// a loop opens on (the one its beat clock shows at the start) and how many
// compases it holds before it repeats.

#include <string>
#include <string_view>

#include "recipe.h"

namespace assetgen {

struct LoopStyle {
  PaloRhythm rhythm;
  int openingCount = 1;
  int compases = 1;
  ClockTicks clock = {};  // of the beat clock that follows the code
  LoopFeel feel = {};
};

// Throws for a code the compás player never plays.
LoopStyle loopStyleForCode(int loopCode);

// The palo a code plays, and why its way of playing sounds as it does.
std::string_view paloOfCode(int loopCode);
std::string_view whyOfCode(int loopCode);

// A way of playing's strokes as written, without the spaces between counts.
std::string strokesOf(std::string_view written);
// Every pulse of the loop from count 1 of its first compás, one letter each.
std::string strokesOfLoop(const RhythmLoop& loop);
bool struckAsAccent(char stroke);

// The metronome's accent patterns: 1 all counts plain, n > 1 one count in n accented.
LoopStyle metronomeStyle(int accent);

}  // namespace assetgen
