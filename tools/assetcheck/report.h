#pragma once
// Judges the measures against what the palos need and prints them, a row
// per palo and per kind of dance clip. Returns how many assets fail.

#include <vector>

#include "clip_measures.h"
#include "loop_measures.h"

namespace assetcheck {

// Two ways of playing closer than this sound like one pattern.
inline constexpr double kDistinctDb = 3.0;
inline constexpr double kAccentDb = 3.0;
inline constexpr double kOffTickMs = 15.0;
inline constexpr double kTempoShare = 0.001;
inline constexpr double kWrapSteps = 3.0;  // the wrap's step against the largest step beside it
inline constexpr double kCompasSlack = 0.1;
// Knuckles on wood knock low; above this they tick.
inline constexpr double kKnockCentreHz = 2000.0;

int report(const std::vector<LoopMeasure>& loops, const std::vector<ClipMeasure>& clips);

}  // namespace assetcheck
