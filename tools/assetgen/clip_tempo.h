#pragma once
// Where a dance clip's beats fall. Most takes keep one tempo; a subida
// (a clip its style list titles "Subida...") starts at its level's tempo and
// rises through its length, to land its last compás on its hand-over time.

#include <cstdint>
#include <string_view>

#include "recipe.h"

namespace assetgen {

bool isSubida(std::string_view clipId);

// Makes `clip` (its lengthMs set) a subida from `levelBpm`: whole compases
// fill its length at an average at least 12 % above the level, the tempo
// gathering pace to its top and, where that would run away, holding it there.
void makeSubida(DanceClip& clip, double levelBpm);

// Frame on which beat `index` of the clip starts.
std::int64_t clipBeatFrame(const DanceClip& clip, long index);

}  // namespace assetgen
