#pragma once
// Turns a recipe into mono samples at 44.1 kHz, exactly frameCount() long.
// The same recipe and seed always give the same samples.

#include <cstdint>
#include <vector>

#include "leveller.h"
#include "recipe.h"

namespace assetgen {

// Where the loops and the dance clips sit: every loop of an instrument at
// one loudness, the instruments within 2 LU of each other and the muted
// palmas sordas under them, and every dance clip
// at one loudness, so no take jumps out at a hand-over. The ceiling leaves
// the encoder its overshoot under full scale.
inline constexpr float kLevelCeiling = 0.7f;
inline constexpr Level kLoopLevel{-28.0, kLevelCeiling};
inline constexpr Level kSordasLevel{-32.0, kLevelCeiling};
// Knuckles knock in short bursts: a little under the rest, they keep their
// accents clear of the ceiling.
inline constexpr Level kNudillosLevel{-30.5, kLevelCeiling};
inline constexpr Level kClipLevel{-26.0, kLevelCeiling};

std::vector<float> render(const Recipe& recipe, std::uint64_t seed);

std::vector<float> renderLoop(const RhythmLoop& loop, std::uint64_t seed);
std::vector<float> renderClip(const DanceClip& clip, std::uint64_t seed);

}  // namespace assetgen
