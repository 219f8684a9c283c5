#include <cmath>
#include <numbers>

#include "biquad.h"
#include "envelope.h"
#include "percussion.h"

namespace assetgen {

std::vector<float> cajonBass(Rng& rng) {
  // The palm in the middle of the front: a thump whose pitch falls to ~80 Hz,
  // over a short slap of the wood.
  std::vector<float> out(msToFrames(380));
  const double settle = rng.around(80.0, 5.0);
  Biquad slap = Biquad::lowPass(1600.0, 0.8);
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = secondsAt(i);
    const double hz = settle + 75.0 * std::exp(-t / 0.009);
    phase += 2.0 * std::numbers::pi * hz / kSampleRate;
    const double thump = std::sin(phase) * strikeEnvelope(i, 1.0, 95.0);
    const double wood = 0.3 * slap(float(rng.bipolar())) * strikeEnvelope(i, 0.3, 6.0);
    out[i] = float(thump + wood);
  }
  fadeOutTail(out, 30);
  scaleToPeak(out, 1.0f);
  return out;
}

std::vector<float> cajonTone(Rng& rng) {
  // Fingers near the top edge: a snappy slap with a little box ring.
  std::vector<float> out(msToFrames(160));
  Biquad snap = Biquad::bandPass(rng.around(2600.0, 300.0), 0.9);
  Biquad rattle = Biquad::bandPass(4500.0, 2.0);
  const double ring = rng.around(230.0, 15.0);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float noise = float(rng.bipolar());
    const double box = 0.35 * std::sin(2.0 * std::numbers::pi * ring * secondsAt(i)) * strikeEnvelope(i, 0.5, 28.0);
    out[i] = float(strikeEnvelope(i, 0.3, 16.0) * (snap(noise) + 0.3 * rattle(noise)) + box);
  }
  fadeOutTail(out, 20);
  scaleToPeak(out, 1.0f);
  return out;
}

}  // namespace assetgen
