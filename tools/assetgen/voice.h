#pragma once
// A sung line: a harmonic source shaped by vowel formants, gliding between
// notes, with a vibrato that blooms as a note is held.

#include <vector>

#include "rng.h"

namespace assetgen {

enum class Vowel { A, E, I, O, U };

struct SungNote {
  double midi;
  double seconds;
};

// One breath: the notes sung legato, the vowel turning from `from` to `to`.
std::vector<float> singPhrase(const std::vector<SungNote>& notes, Vowel from, Vowel to, Rng& rng);

}  // namespace assetgen
