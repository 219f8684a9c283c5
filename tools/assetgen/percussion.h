#pragma once
// One-shot percussion hits, each peaking near 1.0. The generator varies every
// hit slightly (level, colour), as hands and feet do.

#include <vector>

#include "rng.h"

namespace assetgen {

// `tone` scales the clap's colour: above 1 brighter, below 1 darker.
std::vector<float> palma(Rng& rng, double tone = 1.0);
std::vector<float> palmaSorda(Rng& rng);
std::vector<float> cajonBass(Rng& rng);
std::vector<float> cajonTone(Rng& rng);
std::vector<float> nudillo(Rng& rng);
std::vector<float> metronomeClick(bool accented);

enum class FootStrike { Golpe, Tacon, Punta };
std::vector<float> footStrike(FootStrike strike, Rng& rng);

}  // namespace assetgen
