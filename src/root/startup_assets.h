#pragma once
// The sounds the app needs before anything else has loaded: the first rhythm
// loop it offers, the guitar clip that opens the first dance, and the pause
// played between clips. The asset tool synthesizes exactly these at build
// time; the app looks them up by name.

#include <array>
#include <span>
#include <string_view>

namespace root {

// Counts are 1-based, as a dancer counts the compás.
inline constexpr std::array<int, 5> kAlegriasAccents{3, 6, 8, 10, 12};
inline constexpr std::array<int, 5> kAlegriasGrouping{3, 3, 2, 2, 2};

enum class StartupSoundKind { RhythmLoop, GuitarClip, Pause };

struct StartupSound {
  StartupSoundKind kind;
  std::string_view asset;        // embedded asset name, without ".mp3"
  std::string_view webFile = {}; // name under the web host's MP3 folder, empty when not served
  int beatsPerCompas = 0;
  std::span<const int> accents = {};
  std::span<const int> grouping = {};
  int openingCount = 1;     // the count the first beat falls on
  int bpm = 0;              // tempo the sound was recorded at
  int compases = 0;         // loops: how many compases before it repeats
  int instrumentDigit = 0;  // loops: the instrument digit of the loop's name
  int lengthMs = 0;         // clips and pauses, before the tail every clip file carries
  int variant = 0;          // clips: which take of the track
};

// Clip files end with this much silence so the next clip never starts early.
inline constexpr int kClipTailMs = 50;

inline constexpr std::array<StartupSound, 3> kStartupSounds{{
    {.kind = StartupSoundKind::RhythmLoop,
     .asset = "AudioAlegrias11401",
     .beatsPerCompas = 12,
     .accents = kAlegriasAccents,
     .grouping = kAlegriasGrouping,
     .openingCount = 12,
     .bpm = 140,
     .compases = 1,
     .instrumentDigit = 1},
    // The Silencio of the Alegrías: a slow guitar phrase.
    {.kind = StartupSoundKind::GuitarClip,
     .asset = "LDalgu00",
     .webFile = "algu00",
     .beatsPerCompas = 12,
     .accents = kAlegriasAccents,
     .grouping = kAlegriasGrouping,
     .bpm = 80,
     .lengthMs = 78000},
    {.kind = StartupSoundKind::Pause, .asset = "espera", .webFile = "espera", .lengthMs = 1000},
}};

}  // namespace root
