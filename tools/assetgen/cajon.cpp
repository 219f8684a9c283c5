#include <array>
#include <cmath>
#include <numbers>

#include "biquad.h"
#include "envelope.h"
#include "percussion.h"

namespace assetgen {
namespace {

// Where the palm meets the front changes the bass: in the middle a deep
// note that falls a little, higher up a higher one that falls further from
// a harder, woodier slap.
struct BassTake {
  double settleHz, fallHz, fallMs, decayMs, slap;
};
constexpr std::array<BassTake, kTakes> kBassTakes{{
    {66.0, 70.0, 8.0, 95.0, 0.25},
    {82.0, 120.0, 12.0, 85.0, 0.4},
    {100.0, 60.0, 6.0, 75.0, 0.55},
    {118.0, 110.0, 10.0, 65.0, 0.7},
}};

// The fingers' slap: which spot of the top edge rings, and how bright.
struct ToneTake {
  double snapHz, ringHz, ringShare;
};
constexpr std::array<ToneTake, kTakes> kToneTakes{{
    {2300.0, 215.0, 0.35},
    {3100.0, 262.0, 0.2},
    {2650.0, 238.0, 0.45},
    {3500.0, 198.0, 0.28},
}};

}  // namespace

std::vector<float> cajonBass(Rng& rng, int take) {
  // The palm in the middle of the front: a thump whose pitch falls to its
  // settling note, over a short slap of the wood.
  const BassTake& t = kBassTakes[std::size_t(take % kTakes)];
  std::vector<float> out(msToFrames(380));
  const double settle = rng.around(t.settleHz, 2.0), fall = rng.around(t.fallHz, 8.0);
  Biquad slap = Biquad::lowPass(1600.0, 0.8);
  double phase = rng.around(0.0, 0.4);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double seconds = secondsAt(i);
    const double hz = settle + fall * std::exp(-seconds * 1000.0 / t.fallMs);
    phase += 2.0 * std::numbers::pi * hz / kSampleRate;
    const double thump = std::sin(phase) * strikeEnvelope(i, 1.0, t.decayMs);
    const double wood = t.slap * slap(float(rng.bipolar())) * strikeEnvelope(i, 0.3, 6.0);
    out[i] = float(thump + wood);
  }
  fadeOutTail(out, 30);
  scaleToPeak(out, 1.0f);
  return out;
}

std::vector<float> cajonTone(Rng& rng, int take) {
  // Fingers near the top edge: a snappy slap with a little box ring.
  const ToneTake& t = kToneTakes[std::size_t(take % kTakes)];
  std::vector<float> out(msToFrames(160));
  Biquad snap = Biquad::bandPass(rng.around(t.snapHz, 120.0), 0.9);
  Biquad rattle = Biquad::bandPass(4500.0, 2.0);
  const double ring = rng.around(t.ringHz, 4.0), start = rng.around(0.0, std::numbers::pi);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float noise = float(rng.bipolar());
    const double box =
        t.ringShare * std::sin(start + 2.0 * std::numbers::pi * ring * secondsAt(i)) * strikeEnvelope(i, 0.5, 28.0);
    out[i] = float(strikeEnvelope(i, 0.3, 16.0) * (snap(noise) + 0.3 * rattle(noise)) + box);
  }
  fadeOutTail(out, 20);
  scaleToPeak(out, 1.0f);
  return out;
}

}  // namespace assetgen
