/*
 * Turns the compact text of a song sheet into beats: a lyric line yields one syllable a beat from
 * beat 1, a chord line its changes at the beats written in it. Both readers throw on text that
 * does not fit, and give an empty list for an empty line.
 */
#include "karaoke/karaoke_sheet.h"

#include <cctype>
#include <stdexcept>

namespace velzora::karaoke {

std::vector<Syllable> syllablesOf(std::string_view line) {
  std::vector<Syllable> syllables;
  std::string current;
  const auto close = [&](bool insideWord) {
    // Repeated spaces or hyphens thus make no empty syllable and use up no beat.
    if (current.empty()) return;
    const int beat = int(syllables.size()) + 1;
    syllables.push_back({insideWord ? current + "-" : current, beat, beat});
    current.clear();
  };
  for (char c : line) {
    if (c == ' ')
      close(false);
    else if (c == '-')
      close(true);
    else
      current += c;
  }
  close(false);
  if (int(syllables.size()) > kLastSungBeat) throw std::invalid_argument("lyric line too long: " + std::string(line));
  for (std::size_t i = 0; i + 1 < syllables.size(); ++i) syllables[i].lastBeat = syllables[i + 1].beat - 1;
  // "y can-ta la ma-re-a" has seven syllables, so its last starts on beat 7 and is held to 10.
  if (!syllables.empty()) syllables.back().lastBeat = kLastSungBeat;
  return syllables;
}

std::vector<ChordChange> chordsOf(std::string_view line) {
  std::vector<ChordChange> changes;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    if (i == line.size()) break;
    // Digits are taken before the name, so "7B7" reads as B7 on beat 7.
    int beat = 0;
    while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) beat = beat * 10 + (line[i++] - '0');
    std::string name;
    while (i < line.size() && line[i] != ' ') name += line[i++];
    if (beat < 1 || beat > kBeatsPerCompas || name.empty())
      throw std::invalid_argument("bad chord line: " + std::string(line));
    changes.push_back({name, beat});
  }
  return changes;
}

std::string stemName(std::string_view prefix, int song, Stem stem) {
  // Kept in the order of Stem, whose value is the index.
  static constexpr std::array<const char*, 3> kSuffix{"pa", "ca", "gu"};
  return numberedName(prefix, song) + kSuffix[std::size_t(stem)];
}

}  // namespace velzora::karaoke
