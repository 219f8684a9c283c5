/*
 * Measures a take's signed mean and the largest absolute mean of its overlapping windows; an empty
 * take gives zeros.
 */
#include "drift.h"

#include <algorithm>
#include <cmath>

#include "sample_rate.h"

namespace assetcheck {

Drift driftOf(const std::vector<float>& pcm) {
  Drift d;
  if (pcm.empty()) return d;
  double sum = 0;
  for (float s : pcm) sum += s;
  d.mean = sum / double(pcm.size());
  // Half-second windows, a quarter second apart.
  const std::size_t window = assetgen::kSampleRate / 2, step = window / 2;
  // Only whole windows count, so a take under half a second leaves `worstHalfSecond` at 0.
  for (std::size_t at = 0; at + window <= pcm.size(); at += step) {
    double part = 0;
    for (std::size_t i = at; i < at + window; ++i) part += pcm[i];
    d.worstHalfSecond = std::max(d.worstHalfSecond, std::fabs(part / double(window)));
  }
  return d;
}

}  // namespace assetcheck
