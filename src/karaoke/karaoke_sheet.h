#pragma once
// Reading a song's sheet: the syllables of a lyric line with the beats they
// are sung on, the chord changes of a chart line, where a beat starts, and
// the names of the stems.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "karaoke/karaoke_songs.h"
#include "services/numbered_name.h"

namespace velzora::karaoke {

inline constexpr int kBeatsPerCompas = 12;
inline constexpr int kLeadInBeats = 2;
// The last syllable of a line is held to this beat; the rest is breath.
inline constexpr int kLastSungBeat = 10;

struct Syllable {
  std::string text;  // as drawn: a syllable inside a word carries its '-'
  int beat = 1;      // 1..12 of its compás
  int lastBeat = 1;  // held to the end of this beat
};

struct ChordChange {
  std::string name;
  int beat = 1;
};

std::vector<Syllable> syllablesOf(std::string_view line);
std::vector<ChordChange> chordsOf(std::string_view line);

// Where beat `beat` (1..12) of compás `compas` (from 1) starts, in beats from
// the start of the stems.
inline long beatIndex(int compas, int beat) { return long(compas - 1) * kBeatsPerCompas + beat + kLeadInBeats - 1; }

enum class Stem { Palmas, Cante, Guitarra };
inline constexpr std::array<Stem, 3> kStems{Stem::Palmas, Stem::Cante, Stem::Guitarra};


// "alka03ca": the stem's file under MP3/ and, after "LD", its asset.
std::string stemName(std::string_view prefix, int song, Stem stem);

}  // namespace velzora::karaoke
