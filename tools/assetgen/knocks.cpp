#include <array>
#include <cmath>
#include <numbers>

#include "biquad.h"
#include "envelope.h"
#include "percussion.h"

namespace assetgen {
namespace {

// How loud a knock's first 40 ms are to the ear, whichever spot it lands on.
constexpr double kKnockRms = 0.025;

}  // namespace

std::vector<float> nudillo(Rng& rng, int take) {
  // Knuckles on a wooden table: the board's low hollow body under a short
  // knock, most of it below 1 kHz, dying in a few tens of ms. No two knocks
  // in a row sound alike: each take finds the board in another spot (its
  // resonances move) and lands with another knuckle (a blow of another
  // length and firmness), and every knock brings its own grain of the wood.
  struct Spot {
    double bodyHz, hollowHz, knockHz, blowMs;
  };
  static constexpr std::array<Spot, kTakes> kSpots{{
      {230.0, 560.0, 1250.0, 0.6},
      {290.0, 700.0, 1600.0, 1.0},
      {330.0, 620.0, 1150.0, 1.2},
      {260.0, 800.0, 1450.0, 0.8},
  }};
  const Spot& spot = kSpots[std::size_t(take % kTakes)];
  std::vector<float> out(msToFrames(160));
  Biquad body = Biquad::bandPass(rng.around(spot.bodyHz, 6.0), rng.around(10.0, 1.5));
  Biquad hollow = Biquad::bandPass(rng.around(spot.hollowHz, 20.0), rng.around(9.0, 1.5));
  Biquad knock = Biquad::bandPass(rng.around(spot.knockHz, 80.0), 2.0);
  const std::size_t blow = msToFrames(rng.around(spot.blowMs, 0.1));
  const double firm = rng.around(0.7, 0.15), grain = rng.around(0.45, 0.15);
  const double ringMs = rng.around(40.0, 8.0);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double push = i < blow ? firm * std::sin(std::numbers::pi * double(i) / double(blow)) : 0.0;
    const float strike = float(push + grain * rng.bipolar() * strikeEnvelope(i, 0.3, 2.0));
    const double ring = strikeEnvelope(i, 0.8, ringMs);
    out[i] = float(ring * (1.3 * body(strike) + hollow(strike)) + 0.35 * knock(strike));
  }
  fadeOutTail(out, 20);
  // Every spot lands with the same weight to the ear, which hears a low
  // body less than a hollow knock: the energy of the first 40 ms, the lows
  // under a few hundred Hz weighed less.
  double energy = 0;
  for (std::size_t i = 1; i < msToFrames(40); ++i) {
    const double heard = double(out[i]) - 0.9 * out[i - 1];
    energy += heard * heard;
  }
  const float scale = float(kKnockRms / std::sqrt(energy / double(msToFrames(40))));
  for (float& s : out) s *= scale;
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
