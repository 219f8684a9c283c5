#include "leveller.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "biquad.h"
#include "envelope.h"
#include "loudness.h"

namespace assetgen {
namespace {

// The gain each frame needs so the frames within `ahead` of it stay under the
// ceiling, then smoothed: falling over `ahead`, rising over the release.
std::vector<float> limiterGain(const std::vector<float>& x, float ceiling, bool wraps) {
  const std::size_t n = x.size();
  const std::size_t ahead = msToFrames(1.0);
  const float release = 1.0f - std::exp(-1.0f / float(msToFrames(6.0)));
  auto need = [&](std::size_t i) {
    const float a = std::fabs(x[i % n]);
    return a > ceiling ? ceiling / a : 1.0f;
  };
  // The lowest need over [i, i + 2 * ahead], by a monotone queue; a loop reads on round its end.
  const std::size_t span = 2 * ahead, reach = wraps ? n + span : n;
  std::vector<float> lowest(n, 1.0f);
  std::deque<std::pair<std::size_t, float>> window;
  for (std::size_t j = 0; j < reach + span; ++j) {
    if (j < reach) {
      const float v = need(j);
      while (!window.empty() && window.back().second >= v) window.pop_back();
      window.emplace_back(j, v);
    }
    if (j < span) continue;
    const std::size_t i = j - span;
    while (!window.empty() && window.front().first < i) window.pop_front();
    if (i < n) lowest[i] = window.empty() ? 1.0f : window.front().second;
  }
  // Falls linearly to each low in `ahead` frames, recovers exponentially.
  std::vector<float> gain(n, 1.0f);
  for (int pass = 0; pass < (wraps ? 2 : 1); ++pass) {
    float g = pass == 0 ? 1.0f : gain[n - 1];
    for (std::size_t i = 0; i < n; ++i) {
      const float target = lowest[i];
      g = target < g ? std::max(target, g - (1.0f - target) / float(ahead)) : g + (target - g) * release;
      gain[i] = g;
    }
  }
  return gain;
}

void limit(std::vector<float>& x, float ceiling, bool wraps) {
  const std::vector<float> gain = limiterGain(x, ceiling, wraps);
  for (std::size_t i = 0; i < x.size(); ++i) x[i] = std::clamp(x[i] * gain[i], -ceiling, ceiling);
}

}  // namespace

void removeDrift(std::vector<float>& samples, bool wraps) {
  if (samples.empty()) return;
  Biquad below = Biquad::highPass(18.0, 0.7071);
  if (wraps)  // the first pass settles the filter as the end runs into the start
    for (float s : samples) below(s);
  for (float& s : samples) s = below(s);
}

void levelTo(std::vector<float>& samples, const Level& level, bool wraps) {
  if (samples.empty()) return;
  // The limiter takes a little loudness away; two more rounds make it up.
  for (int round = 0; round < 3; ++round) {
    const double now = integratedLoudness(samples, wraps);
    if (!std::isfinite(now)) return;
    const float gain = float(std::pow(10.0, (level.lufs - now) / 20.0));
    if (round > 0 && std::fabs(level.lufs - now) < 0.1) break;
    for (float& s : samples) s *= gain;
    if (peakOf(samples) > level.ceiling) limit(samples, level.ceiling, wraps);
  }
}

}  // namespace assetgen
