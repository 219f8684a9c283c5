#pragma once
// The key a take sounds in, heard from its decoded audio: how much of its
// sound falls on each of the twelve pitch classes (its chroma), laid against
// the harmony of each mode the palos play in, on each of the twelve tonics,
// and the chroma where its compases come to rest laid against each tonic's
// chord. A Phrygian cadence holds the same notes as the major key a third
// under its tonic; only where it comes home tells the two apart.

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "clip_key.h"

namespace assetcheck {

struct KeyMeasure {
  bool heard = false;  // false for a silent or too short sound
  int tonic = 0;       // pitch class, 0 = C
  assetgen::Mode mode = assetgen::Mode::Phrygian;
  double fit = 0;        // correlation of the chroma with the best key's template
  double runnerUp = 0;   // the best fit of any other key
  std::array<double, 36> fits{};  // of every key, by fitIndex
  std::array<double, 12> chroma{};
  std::array<double, 12> resting{};
};

// Frames [first, second) where the music comes to rest.
using Spans = std::vector<std::pair<std::int64_t, std::int64_t>>;

KeyMeasure measureKey(const std::vector<float>& pcm, const Spans& resting);

int fitIndex(int tonic, assetgen::Mode mode);

// The pitch class of a key's tonic, C = 0.
int tonicPitchClass(const assetgen::Key& key);

const char* modeName(assetgen::Mode mode);

}  // namespace assetcheck
