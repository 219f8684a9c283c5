#pragma once
// Where strokes begin in what the headless sound card heard: the level of
// short windows rising past a share of the loudest one.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace velzora::testing {

// Times (ms after `fromMs`, where `heard` starts; interleaved stereo at
// 44.1 kHz) where the level of `windowMs` windows rises past `share` of the
// loudest window, at least `gapMs` after the previous one.
inline std::vector<double> heardOnsets(const std::vector<float>& heard, double fromMs, double windowMs, float share,
                                       double gapMs) {
  constexpr double kSampleRate = 44100;
  const std::size_t frames = std::size_t(kSampleRate * windowMs / 1000);
  std::vector<float> level;
  for (std::size_t at = 0; at + 2 * frames <= heard.size(); at += 2 * frames) {
    float peak = 0;
    for (std::size_t i = at; i < at + 2 * frames; ++i) peak = std::max(peak, std::abs(heard[i]));
    level.push_back(peak);
  }
  const float loudest = level.empty() ? 0 : *std::max_element(level.begin(), level.end());
  std::vector<double> found;
  for (std::size_t w = 1; w < level.size(); ++w) {
    // A window is a whole number of frames, a little under windowMs.
    const double ms = fromMs + double(w * frames) * 1000 / kSampleRate;
    if (level[w] >= loudest * share && level[w - 1] < loudest * share && (found.empty() || ms - found.back() >= gapMs))
      found.push_back(ms);
  }
  return found;
}

}  // namespace velzora::testing
