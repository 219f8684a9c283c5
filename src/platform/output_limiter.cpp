#include "platform/output_limiter.h"

#include <cmath>

#include "platform/audio_format.h"

namespace plat {
namespace {

// How fast the held peak falls back once the loud part is over: 100 ms.
const float kRelease = std::exp(-1.0f / (0.1f * float(kSampleRate)));

}  // namespace

void OutputLimiter::process(float* stereo, std::size_t frames) {
  float held = held_;
  for (std::size_t i = 0; i < frames; ++i) {
    float& l = stereo[2 * i];
    float& r = stereo[2 * i + 1];
    if (std::isnan(l)) l = 0.0f;
    if (std::isnan(r)) r = 0.0f;
    // The held peak never lies under the frame's own, so the gain it gives
    // holds the frame at the threshold or under it.
    held = std::fmax(std::fmax(std::fabs(l), std::fabs(r)), held * kRelease);
    if (held > kThreshold) {
      const float gain = kThreshold / held;
      l = std::isinf(l) ? std::copysign(kThreshold, l) : l * gain;
      r = std::isinf(r) ? std::copysign(kThreshold, r) : r * gain;
    }
  }
  held_ = std::isinf(held) ? 1.0f : held;
}

}  // namespace plat
