#pragma once
// A nylon-string guitar by Karplus–Strong: single plucked notes and strummed
// chords, the strings sounding a few ms apart.

#include <cstdint>
#include <span>
#include <vector>

#include "rng.h"
#include "track.h"

namespace assetgen {

double midiToHz(double note);

// One string; `brightness` in (0, 1] opens the pick's attack.
std::vector<float> pluck(double hz, double seconds, double brightness, Rng& rng);

struct Strum {
  double spreadMs = 12.0;  // time between neighbouring strings
  bool down = true;        // low string first
  float gain = 1.0f;
  double brightness = 0.6;
  double ringSeconds = 2.5;
};

void strum(Track& track, std::span<const int> notes, std::int64_t at, const Strum& how, Rng& rng);

}  // namespace assetgen
