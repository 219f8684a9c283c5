#pragma once
// The last step of the mix: keeps the summed voices under full scale however
// far the volume fader boosts them. It follows the mix's peak, taking a
// louder one at once and letting it fall back over a tenth of a second, and
// scales each frame so that peak sits at the threshold: a boosted sound gets
// louder up to there without a sample squared off. Below the threshold the
// samples pass untouched, bit for bit. It adds no delay, so a channel's
// position stays what is heard.

#include <cstddef>

namespace plat {

class OutputLimiter {
 public:
  // -1 dBFS: room left for the peaks between samples.
  static constexpr float kThreshold = 0.891f;

  // Interleaved stereo, in place. Keeps its gain from one call to the next.
  void process(float* stereo, std::size_t frames);
  // What the next frame is scaled by, before its own peak counts.
  float gain() const { return held_ > kThreshold ? kThreshold / held_ : 1.0f; }

 private:
  float held_ = 0.0f;
};

}  // namespace plat
