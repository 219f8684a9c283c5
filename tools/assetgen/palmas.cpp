/*
 * Shapes random noise with filters and decaying envelopes into two kinds of clap, then scales each
 * to the same peak so the caller's gain sets its level. The draws come from the caller's
 * generator, so adding or reordering one changes what follows from the same seed.
 */
#include <cmath>

#include "biquad.h"
#include "envelope.h"
#include "percussion.h"

namespace assetgen {

std::vector<float> palma(Rng& rng, double tone) {
  // A clap is a few quick bursts as the palms meet, then a short bright tail.
  std::vector<float> out(msToFrames(110));
  Biquad body = Biquad::bandPass(rng.around(2200.0, 250.0) * tone, 1.1);
  Biquad air = Biquad::bandPass(rng.around(1500.0, 150.0) * tone, 1.6);
  Biquad low = Biquad::highPass(700.0, 0.7);
  const double burstGap = rng.around(3.6, 0.8);
  const double tailMs = rng.around(17.0, 4.0);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double ms = 1000.0 * secondsAt(i);
    double env = 0.0;
    for (int b = 0; b < 3; ++b) {
      const double since = ms - b * burstGap;
      // The bursts weigh 1.0, 0.8 and 0.6; the 0.3 ms ramp lets each rise from zero instead of
      // jumping in.
      if (since >= 0) env += (1.0 - 0.2 * b) * std::exp(-since / 1.2) * std::min(1.0, since / 0.3);
    }
    // The tail starts with the third burst, 7.2 ms in when the gap is 3.6 ms.
    const double since = ms - 2 * burstGap;
    if (since >= 0) env += 0.7 * std::exp(-since / tailMs);
    const float noise = float(rng.bipolar());
    out[i] = float(env) * low(body(noise) + 0.5f * air(noise));
  }
  scaleToPeak(out, 1.0f);
  return out;
}

std::vector<float> palmaSorda(Rng& rng) {
  // Cupped hands: a dull, low puff with no bright edge.
  std::vector<float> out(msToFrames(90));
  Biquad body = Biquad::bandPass(rng.around(650.0, 80.0), 1.3);
  Biquad dull = Biquad::lowPass(1100.0, 0.7);
  const double decayMs = rng.around(14.0, 3.0);
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = float(strikeEnvelope(i, 1.0, decayMs)) * dull(body(float(rng.bipolar())));
  scaleToPeak(out, 1.0f);
  return out;
}

}  // namespace assetgen
