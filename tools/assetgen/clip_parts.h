#pragma once
// The parts a dance clip is made of, each mixed into the clip's track over
// its first `musicFrames` frames, in the clip's key. The variant picks the
// pattern.

#include <cstdint>
#include <span>

#include "recipe.h"
#include "rng.h"
#include "track.h"

namespace assetgen {

void addGuitarPart(Track& track, const DanceClip& clip, std::int64_t musicFrames, Rng& rng);
// A loop's accompaniment, on its counts as `leadMs` moves each (ms per
// count); its ringing wraps into the start.
void addLoopGuitarPart(Track& track, const RhythmLoop& loop, std::span<const double> leadMs, Rng& rng);
void addCantePart(Track& track, const DanceClip& clip, std::int64_t musicFrames, Rng& rng);
void addPalmasPart(Track& track, const DanceClip& clip, std::int64_t musicFrames, Rng& rng);
void addFootworkPart(Track& track, const DanceClip& clip, std::int64_t musicFrames, Rng& rng);

}  // namespace assetgen
