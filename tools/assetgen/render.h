#pragma once
// Turns a recipe into mono samples at 44.1 kHz, exactly frameCount() long.
// The same recipe and seed always give the same samples.

#include <cstdint>
#include <vector>

#include "recipe.h"

namespace assetgen {

// Loud enough, with room left for the encoder's overshoot below -1 dBFS.
inline constexpr float kPeak = 0.7f;

std::vector<float> render(const Recipe& recipe, std::uint64_t seed);

std::vector<float> renderLoop(const RhythmLoop& loop, std::uint64_t seed);
std::vector<float> renderClip(const DanceClip& clip, std::uint64_t seed);

}  // namespace assetgen
