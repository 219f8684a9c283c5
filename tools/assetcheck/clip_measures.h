#pragma once
// Whether a dance clip's hand-over time holds whole compases, with the
// tempo measured from its decoded audio.

#include <string>
#include <vector>

#include "drift.h"
#include "key_measure.h"
#include "recipe.h"

namespace assetcheck {

struct ClipMeasure {
  std::string name;
  assetgen::DanceClip clip;
  bool heard = false;  // the tempo came from the strokes; a sung line alone gives none
  double bpm = 0;
  double compases = 0;  // in the hand-over time
  // A subida: the tempo heard over its first three beats, its first compás and its last.
  double openingBpm = 0, firstBpm = 0, lastBpm = 0;
  KeyMeasure key;
  double lufs = 0;      // integrated loudness of the music, BS.1770
  double truePeak = 0;  // linear
  Drift drift;
};

ClipMeasure measureClip(const std::string& name, const assetgen::DanceClip& clip, const std::vector<float>& pcm);

}  // namespace assetcheck
