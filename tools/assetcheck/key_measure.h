#pragma once
// The key a take sounds in, heard from its decoded audio: how much of its
// sound falls on each of the twelve pitch classes (its chroma), laid against
// the harmony of each mode the palos play in, on each of the twelve tonics.

#include <array>
#include <vector>

#include "clip_key.h"

namespace assetcheck {

struct KeyMeasure {
  bool heard = false;  // false for a silent or too short sound
  int tonic = 0;       // pitch class, 0 = C
  assetgen::Mode mode = assetgen::Mode::Phrygian;
  double fit = 0;        // correlation of the chroma with the best key's template
  double runnerUp = 0;   // the best fit of any other key
  std::array<double, 12> chroma{};
};

KeyMeasure measureKey(const std::vector<float>& pcm);

// The pitch class of a key's tonic, C = 0.
int tonicPitchClass(const assetgen::Key& key);

const char* modeName(assetgen::Mode mode);

}  // namespace assetcheck
