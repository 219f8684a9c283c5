#include "heard_onsets.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "sample_rate.h"

namespace assetcheck {

std::vector<std::int64_t> heardOnsets(const std::vector<float>& pcm) {
  // The level of the signal's steps (a ringing bass hardly moves them, a
  // strike does) per quarter ms. A stroke is where that level climbs past
  // four times the quietest of the 20 ms before it, and past a fiftieth of
  // the loop's loudest; it starts where it has risen a fifth of the way to
  // its peak in the next 25 ms (the encoder's faint pre-echo comes before),
  // and the next may start 30 ms later.
  constexpr double kFramesPerMs = assetgen::kSampleRate / 1000.0;
  const auto n = std::int64_t(pcm.size());
  const auto hop = std::int64_t(kFramesPerMs / 4);
  if (n < 2 * hop) return {};
  const std::int64_t hops = n / hop, memory = 80, rise = 100, refractory = 120;
  std::vector<float> level(static_cast<std::size_t>(hops));
  for (std::int64_t h = 0; h < hops; ++h)
    for (std::int64_t k = h * hop; k < (h + 1) * hop; ++k)
      level[std::size_t(h)] = std::max(level[std::size_t(h)], std::fabs(pcm[std::size_t(k)] - pcm[std::size_t((k + n - 1) % n)]));
  const float floor = *std::max_element(level.begin(), level.end()) / 50.0f;
  const auto at = [&](std::int64_t h) { return level[std::size_t(((h % hops) + hops) % hops)]; };
  std::vector<std::int64_t> onsets;
  std::int64_t quietUntil = -1;
  // The loop's end first, to learn what rings into its start.
  for (std::int64_t h = -memory; h < hops; ++h) {
    if (h < quietUntil) continue;
    float quietest = at(h - 1);
    for (std::int64_t b = 2; b <= memory; ++b) quietest = std::min(quietest, at(h - b));
    if (at(h) < floor || at(h) < 4.0f * quietest) continue;
    float peak = 0;
    for (std::int64_t k = h; k < h + rise; ++k) peak = std::max(peak, at(k));
    std::int64_t start = h;
    while (at(start) < quietest + 0.2f * (peak - quietest)) ++start;
    quietUntil = start + refractory;
    if (start >= 0 && start < hops) onsets.push_back(start * hop);
  }
  return onsets;
}

std::optional<std::int64_t> nearestOnset(const std::vector<std::int64_t>& onsets, std::int64_t at, std::int64_t reach,
                                         std::int64_t frames) {
  std::optional<std::int64_t> best;
  std::int64_t bestDistance = reach + 1;
  for (std::int64_t onset : onsets) {
    for (std::int64_t turn : {-frames, std::int64_t(0), frames}) {
      const std::int64_t distance = std::llabs(onset + turn - at);
      if (distance < bestDistance) best = onset + turn, bestDistance = distance;
    }
  }
  return best;
}

}  // namespace assetcheck
