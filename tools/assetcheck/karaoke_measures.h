#pragma once
// What a singer and an accompanist listen for in a karaoke stem: the cante's
// syllables starting on their beats, each line's last syllable let go where
// the line leaves room to breathe, and no stem sounding in its first
// milliseconds, where every reset of the player starts it.

#include <string>
#include <vector>

#include "karaoke_stem.h"

namespace assetcheck {

struct KaraokeMeasure {
  std::string name;
  assetgen::KaraokeStem stem;
  double worstOnsetMs = 0;   // cante: the syllable onset farthest from its beat
  double meanOnsetMs = 0;    // cante: how far the onsets lie after their beats, on average
  double breathDb = -200;    // cante: the loudest breath (beats 11 and 12 of a line) under the line's singing
  double openingPeak = 0;    // the loudest sample of the first milliseconds
};

KaraokeMeasure measureKaraokeStem(const std::string& name, const assetgen::KaraokeStem& stem,
                                  const std::vector<float>& pcm);

}  // namespace assetcheck
