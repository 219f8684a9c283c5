#pragma once
// What lies under 20 Hz in a take: its mean, and the furthest any half
// second's mean strays from zero (an offset that wanders).

#include <vector>

namespace assetcheck {

struct Drift {
  double mean = 0;
  double worstHalfSecond = 0;
};

Drift driftOf(const std::vector<float>& pcm);

}  // namespace assetcheck
