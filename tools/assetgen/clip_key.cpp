/*
 * Finds the key of a clip by reading the note name at the start of its record's text, and falls
 * back on the palo's own key when there is no record or no note in it. Keys count semitones above
 * E, while pitchClassName counts from C.
 */
#include "clip_key.h"

#include <array>
#include <string>

#include "styles/clip_info.h"

namespace assetgen {
namespace {

struct NoteName {
  std::string_view name;
  int aboveE;
};

// Longest first, so "Sol" is not read as "So..." of another.
constexpr std::array<NoteName, 7> kNoteNames{{
    {"Sol", 3}, {"Do", 8}, {"Re", 10}, {"Mi", 0}, {"Fa", 1}, {"La", 5}, {"Si", 7}}};

}  // namespace

Key keyFromRecordText(std::string_view text, Mode palosMode, Key fallback) {
  for (const NoteName& note : kNoteNames) {
    if (!text.starts_with(note.name)) continue;
    std::size_t at = note.name.size();
    while (at < text.size() && text[at] == ' ') ++at;
    int shift = 0;
    if (at < text.size() && text[at] == '#') shift = 1;
    if (at < text.size() && text[at] == 'b') shift = -1;
    const bool minor = text.find("menor") != std::string_view::npos;
    // Adding 12 keeps a flattened Mi in range: 0 - 1 + 12 gives 11. "Sol# menor" gives (3 + 1 +
    // 12) % 12 = 4, in minor.
    return {(note.aboveE + shift + 12) % 12, minor ? Mode::Minor : palosMode};
  }
  return fallback;
}

Key paloKey(bool solea) { return solea ? Key{4, Mode::Phrygian} : Key{3, Mode::Major}; }

Key keyOfClip(std::string_view clipId) {
  const bool solea = clipId.starts_with("so");
  const Key palos = paloKey(solea);
  const velzora::styles::ClipInfoRecord* record = velzora::styles::findClipInfo(clipId);
  if (!record) return palos;
  return keyFromRecordText(record->fields[3], palos.mode, palos);
}

std::string_view pitchClassName(int pitchClass) {
  static constexpr std::array<std::string_view, 12> kNames{"C", "C#", "D", "D#", "E", "F",
                                                           "F#", "G", "G#", "A", "A#", "B"};
  // The second modulo handles negative input: -1 becomes 11, "B".
  return kNames[std::size_t((pitchClass % 12 + 12) % 12)];
}

}  // namespace assetgen
