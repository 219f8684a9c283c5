#pragma once
// Onsets found in a loop's decoded sound alone, knowing nothing of its clock:
// a second opinion on where its strokes land.

#include <cstdint>
#include <optional>
#include <vector>

namespace assetcheck {

// The frames where a stroke starts, round the loop, in order.
std::vector<std::int64_t> heardOnsets(const std::vector<float>& pcm);

// Of the onsets, the one nearest `at` within `reach` frames either way
// (round the loop of `frames`), if any.
std::optional<std::int64_t> nearestOnset(const std::vector<std::int64_t>& onsets, std::int64_t at, std::int64_t reach,
                                         std::int64_t frames);

}  // namespace assetcheck
