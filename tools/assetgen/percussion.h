#pragma once
// One-shot percussion hits, each peaking near 1.0 (a knock: as heavy as any
// other knock). The generator varies every
// hit slightly (level, colour), as hands and feet do; the cajón's and the
// knuckles' hits come in takes (0 to kTakes - 1) that each land elsewhere
// on the wood, so a round-robin of them never repeats a sound.

#include <vector>

#include "rng.h"
#include "round_robin.h"

namespace assetgen {

// `tone` scales the clap's colour: above 1 brighter, below 1 darker.
std::vector<float> palma(Rng& rng, double tone = 1.0);
std::vector<float> palmaSorda(Rng& rng);
std::vector<float> cajonBass(Rng& rng, int take);
std::vector<float> cajonTone(Rng& rng, int take);
std::vector<float> nudillo(Rng& rng, int take);
std::vector<float> metronomeClick(bool accented);

enum class FootStrike { Golpe, Tacon, Punta };
std::vector<float> footStrike(FootStrike strike, Rng& rng);

}  // namespace assetgen
