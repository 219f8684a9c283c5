#include <cmath>
#include <numbers>

#include "biquad.h"
#include "envelope.h"
#include "percussion.h"

namespace assetgen {

std::vector<float> nudillo(Rng& rng) {
  // Knuckles on a wooden table: the board's low hollow body under a short
  // knock, most of it below 1 kHz, dying in a few tens of ms. No two knocks
  // sound alike: each finds the board in another spot (its resonances move),
  // lands with another knuckle (a blow of another length and firmness) and
  // brings its own grain of the wood.
  std::vector<float> out(msToFrames(160));
  Biquad body = Biquad::bandPass(rng.around(265.0, 45.0), rng.around(6.0, 1.5));
  Biquad hollow = Biquad::bandPass(rng.around(620.0, 90.0), rng.around(5.5, 1.5));
  Biquad knock = Biquad::bandPass(rng.around(1400.0, 250.0), 2.0);
  const std::size_t blow = msToFrames(rng.around(0.8, 0.3));
  const double firm = rng.around(0.7, 0.15), grain = rng.around(0.45, 0.15);
  const double ringMs = rng.around(40.0, 8.0), hollowShare = rng.around(0.9, 0.3);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double push = i < blow ? firm * std::sin(std::numbers::pi * double(i) / double(blow)) : 0.0;
    const float strike = float(push + grain * rng.bipolar() * strikeEnvelope(i, 0.3, 2.0));
    const double ring = strikeEnvelope(i, 0.8, ringMs);
    out[i] = float(ring * (1.6 * body(strike) + hollowShare * hollow(strike)) + 0.3 * knock(strike));
  }
  fadeOutTail(out, 20);
  scaleToPeak(out, 1.0f);
  return out;
}

std::vector<float> metronomeClick(bool accented) {
  // The first beat of the bar clicks higher and louder.
  std::vector<float> out(msToFrames(60));
  const double hz = accented ? 1760.0 : 1320.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = secondsAt(i);
    const double w = 2.0 * std::numbers::pi * hz * t;
    const double partials = std::sin(w) + 0.3 * std::sin(2.0 * w);
    out[i] = float(partials * strikeEnvelope(i, 0.5, 9.0));
  }
  scaleToPeak(out, accented ? 1.0f : 0.55f);
  return out;
}

std::vector<float> footStrike(FootStrike strike, Rng& rng) {
  // Shoes on a wooden floor: the whole foot thuds, the heel cracks, the toe ticks.
  struct Colour {
    double thumpHz, thumpDecayMs, thumpLevel, noiseHz, noiseQ, noiseDecayMs, lengthMs;
  };
  static constexpr Colour kColours[] = {
      {58.0, 45.0, 1.0, 500.0, 0.9, 22.0, 200.0},   // golpe
      {95.0, 25.0, 0.5, 1500.0, 1.2, 12.0, 130.0},  // tacón
      {140.0, 10.0, 0.15, 3000.0, 1.0, 5.0, 60.0},  // punta
  };
  const Colour& c = kColours[int(strike)];
  std::vector<float> out(msToFrames(c.lengthMs));
  Biquad board = Biquad::bandPass(rng.around(c.noiseHz, c.noiseHz * 0.08), c.noiseQ);
  const double hz = rng.around(c.thumpHz, c.thumpHz * 0.05);
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    phase += 2.0 * std::numbers::pi * hz * (1.0 + std::exp(-secondsAt(i) / 0.006)) / kSampleRate;
    const double thump = c.thumpLevel * std::sin(phase) * strikeEnvelope(i, 0.5, c.thumpDecayMs);
    out[i] = float(thump + board(float(rng.bipolar())) * strikeEnvelope(i, 0.2, c.noiseDecayMs));
  }
  fadeOutTail(out, 15);
  scaleToPeak(out, 1.0f);
  return out;
}

}  // namespace assetgen
