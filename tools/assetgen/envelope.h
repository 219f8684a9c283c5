#pragma once
// Building blocks the hits share: lengths in ms, a short attack ramp (no
// click on the first sample) with an exponential decay, and peak scaling.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "sample_rate.h"

namespace assetgen {

inline std::size_t msToFrames(double ms) { return std::size_t(ms * kSampleRate / 1000.0); }
inline double secondsAt(std::size_t frame) { return double(frame) / kSampleRate; }

// Rises over `attackMs`, then decays with time constant `decayMs`.
inline double strikeEnvelope(std::size_t frame, double attackMs, double decayMs) {
  const double ms = 1000.0 * secondsAt(frame);
  const double rise = ms < attackMs ? ms / attackMs : 1.0;
  return rise * std::exp(-std::max(0.0, ms - attackMs) / decayMs);
}

// Brings the last `ms` down to zero so a hit never ends mid-cycle.
inline void fadeOutTail(std::vector<float>& samples, double ms) {
  const std::size_t fade = std::min(samples.size(), msToFrames(ms));
  for (std::size_t k = 0; k < fade; ++k) samples[samples.size() - 1 - k] *= float(k) / float(fade);
}

inline float peakOf(const std::vector<float>& samples) {
  float loudest = 0.0f;
  for (float s : samples) loudest = std::max(loudest, std::fabs(s));
  return loudest;
}

inline void scaleToPeak(std::vector<float>& samples, float peak) {
  const float loudest = peakOf(samples);
  if (loudest == 0.0f) return;
  for (float& s : samples) s *= peak / loudest;
}

}  // namespace assetgen
