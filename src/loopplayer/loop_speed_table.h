#pragma once
// The recordings of every rhythm the compás player plays, by loop code: one
// tempo ladder per entry, per instrument flag or per metronome accent, built
// from the palos' recordings and the metronome's. The loop choice picks a
// rung by the chosen tempo; the asset tool synthesizes every sample the table
// names.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "loopplayer/loop_recording.h"

namespace velzora {

struct LoopRung {
  std::string sample;  // embedded asset name
  int bpm = 0;         // tempo it was recorded at
};

// Rungs in ascending tempo; boundaries[i] lies between rungs i and i + 1.
struct LoopLadder {
  std::vector<LoopRung> rungs;
  std::vector<double> boundaries;
};

struct LoopSpeedEntry {
  int palo = 0;
  LadderKey key = LadderKey::Single;
  // Single: [0]. Instrument: [0] PalmasyCajon, [1] Palmas, [2] Cajon,
  // [3] Nudillos. Accent: [n - 1] for Acento n. Empty where there is none.
  std::array<std::optional<LoopLadder>, 4> ladders;
};

const std::vector<LoopSpeedEntry>& loopSpeedTable();

// Null for a code without an entry.
const LoopSpeedEntry* loopSpeedEntry(int palo);

// The rung whose band holds `bpm`: a tempo on a boundary takes the faster
// rung, one beyond the ladder its end rung.
const LoopRung& rungFor(const LoopLadder& ladder, double bpm);

// Every sample the table names, each once, in table order.
std::vector<LoopRung> loopSpeedSamples();

}  // namespace velzora
