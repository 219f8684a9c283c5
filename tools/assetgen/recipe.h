#pragma once
// What the tool synthesizes: a rhythm loop, a dance clip, a silence, or a
// karaoke stem. The app's tables map into these; the frame count each one
// yields is fixed here, so the app and the tool agree on it without decoding
// anything.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "clip_key.h"
#include "karaoke_stem.h"
#include "palo_rhythm.h"

namespace assetgen {

// GuitarYPalmas: a guitar accompaniment over open palmas.
enum class Instrument { Metronome, Palmas, PalmasSordas, Cajon, PalmasYCajon, Nudillos, GuitarYPalmas };

// Where the beat clock that follows a loop shows its counts: the loop is cut
// into `ticks` ticks and the first count's face appears at `firstTick`. A
// loop no clock follows has no ticks and counts from its first frame.
struct ClockTicks {
  int ticks = 0;
  int firstTick = 0;
};

// How the hands play a loop: one letter per pulse of the whole loop, from
// count 1 of its first compás (see loop_styles.cpp). No strokes: one plain
// stroke per count, the rhythm's accents struck harder.
struct LoopFeel {
  std::string_view way;      // the way of playing, as a teacher names it
  std::string_view strokes;  // 'R' golpe, 'A' accent, 'S' muted accent, 'x' plain, 's' muted, 'o' soft off-beat, '.' rest
  double lilt = 0.5;         // where a count's second pulse falls; past a half it drags
  std::string_view palo = {};
  int loopCode = -1;  // the player's code for the palo and pattern
};

struct RhythmLoop {
  PaloRhythm rhythm;
  int openingCount = 1;
  double bpm = 120;
  int compases = 1;
  Instrument instrument = Instrument::Palmas;
  ClockTicks clock = {};
  LoopFeel feel = {};
  Key key = {};  // of a loop with a guitar
};

enum class TrackKind { Compas, Guitarra, Cante, CanteConGuitarra, Escobilla };

struct DanceClip {
  TrackKind track = TrackKind::Guitarra;
  PaloRhythm rhythm;
  int lengthMs = 0;  // the music; the tail comes on top
  int tailMs = 0;    // silence after it
  double bpm = 120;
  int variant = 0;  // each take sounds its own pattern
  Key key = {};     // the palo's, the same for every take
  double endBpm = 0;  // a subida: the tempo it rises to from bpm, 0 for a steady take
  int rampMs = 0;     // how long it rises before holding endBpm
};

struct Silence {
  int lengthMs = 0;
};

using Recipe = std::variant<RhythmLoop, DanceClip, Silence, KaraokeStem>;

// Loops: round(beats * 44100 * 60 / bpm) over the whole loop, so every
// instrument of a palo at one tempo has the same length. Clips and silences:
// round(ms * 44.1).
std::int64_t frameCount(const Recipe& recipe);

// The tempo nearest `bpm` at which whole compases of `beats` counts fill
// `ms`: a clip hands over at a fixed time, and should hand over on a compás.
double wholeCompasTempo(double bpm, int beats, int ms);

// Frame on which beat `index` of a loop or clip starts.
std::int64_t beatFrame(double bpm, long index);

// Frame on which count `index` of a loop is struck: the first frame of the
// tick where its clock face appears, so the face shows as the count is heard.
// Past the loop's last count it goes on into the next pass.
std::int64_t countFrame(const RhythmLoop& loop, long index);

struct Asset {
  std::string name;     // embedded asset name
  std::string webFile;  // served copy under MP3/, empty when none
  Recipe recipe;
  // The served copy's own cut, for the one take whose streamed form hands
  // over earlier than its embedded one; empty: the embedded bytes are served.
  std::optional<Recipe> served;
};

}  // namespace assetgen
