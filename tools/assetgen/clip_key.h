#pragma once
// The key a take is played in. The dance clips' information records name it
// with the capo ("Sol (cejilla al 3 en Mi)"): the guitar plays in the shapes
// of E with the capo raising them, so a key is a number of semitones above E
// and the mode the palo plays in.

#include <string_view>

namespace assetgen {

// Phrygian: the Andalusian cadence resolving on the tonic's major chord
// (Soleá and the palos of its family). Major and Minor: the tonic and its
// dominant seventh (Alegrías; its silencio in minor).
enum class Mode { Phrygian, Major, Minor };

struct Key {
  int aboveE = 0;  // semitones, 0 to 11
  Mode mode = Mode::Phrygian;
  bool operator==(const Key&) const = default;
};

// The key a record's key text names, in `palosMode` unless it says "menor";
// empty text or one without a note name ("Ninguna") gives `fallback`.
Key keyFromRecordText(std::string_view text, Mode palosMode, Key fallback);

// The key a dance clip of the tables sounds in: the one its record names,
// else its palo's (the compás clips' records name none, and every take of a
// palo keeps one key so a dance never changes it at a hand-over).
Key keyOfClip(std::string_view clipId);

// The keys of the palos' dance clips: Alegrías in G, Soleá on G#.
Key paloKey(bool solea);

// Pitch-class names, from C.
std::string_view pitchClassName(int pitchClass);

}  // namespace assetgen
