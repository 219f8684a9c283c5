#pragma once
// What one loop code is recorded as, as plain data: its tempo ladders (the
// loop table builds its rungs from them), the block sizes measured for its
// recordings and the way of playing the asset tool synthesizes them in.
// Each palo's row in the palo table names the recordings of its own code
// and of its loop panel's patterns.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

#include "loopplayer/loop_code.h"

namespace velzora {

inline constexpr int kDefaultCallbackFrames = 8192;

// What picks the ladder of a code.
enum class LadderKey {
  Single,      // one ladder, whatever flag is set
  Instrument,  // PalmasyCajon, Palmas, Cajon, Nudillos
  Accent,      // the metronome's Acento1..Acento4
};

// A few numbers in ascending order, as plain data.
template <class Number, std::size_t Capacity>
struct Ascending {
  std::array<Number, Capacity> values{};
  std::size_t count = 0;

  constexpr Ascending() = default;
  constexpr Ascending(std::initializer_list<Number> numbers) {
    for (Number n : numbers) values[count++] = n;
  }
};

using Tempos = Ascending<int, 24>;
using Boundaries = Ascending<double, 24>;

constexpr Tempos every(int from, int to, int step) {
  Tempos tempos;
  for (int t = from; t <= to; t += step) tempos.values[tempos.count++] = t;
  return tempos;
}

// One ladder: rung names are the prefix, the tempo in three digits and the
// suffix. Without boundaries given, they lie at the midpoints of the tempos.
struct LadderPlan {
  std::string_view prefix;  // empty: no ladder
  Tempos tempos;
  std::string_view suffix;
  Boundaries boundaries;
};

// Single: [0]. Instrument: [0] PalmasyCajon, [1] Palmas, [2] Cajon,
// [3] Nudillos. Accent: [n - 1] for Acento n.
using LadderPlans = std::array<LadderPlan, 4>;

// The four instruments' ladders of one tempo list, named by digits 1 to 4.
constexpr LadderPlans byInstrument(std::string_view prefix, Tempos tempos) {
  return {{{prefix, tempos, "1", {}}, {prefix, tempos, "2", {}}, {prefix, tempos, "3", {}}, {prefix, tempos, "4", {}}}};
}

constexpr LadderPlans single(std::string_view prefix, Tempos tempos, Boundaries boundaries) {
  return {{{prefix, tempos, "", boundaries}, {}, {}, {}}};
}

// The block size holds at every whole tempo from fromBpm to toBpm.
struct BlockRun {
  int size;
  int fromBpm;
  int toBpm;
};

using BlockRuns = Ascending<BlockRun, 32>;

// The meters the palos are counted in.
enum class Meter { Twelve, Seguiriya, Binary, SixEight, Sevillanas };

// How the loops of a code are played. Strokes are letters per pulse, a
// space between counts (count 1 first, whatever count the loop opens on):
// 'R' a golpe, 'A' an accent, 'S' a muted accent, 'x' a plain clap, 's' a
// muted one, 'o' a soft clap off the beat, '.' a rest. The accented counts
// are those struck R, A or S on the beat.
struct WayOfPlaying {
  std::string_view palo;
  Meter meter;
  std::string_view way;      // as a teacher names it
  std::string_view strokes;
  double lilt;               // where a count's second pulse falls; past a half it drags
  std::string_view why;      // why it sounds as it does
};

struct LoopRecording {
  LoopCode code;
  LadderKey key;
  LadderPlans ladders;  // none at all for a code the loop table has no entry for
  BlockRuns blocks;     // the first run holding a tempo gives its size
  int otherBlocks;      // the size at tempos no run holds
  WayOfPlaying way;

  constexpr bool hasLadders() const {
    for (const auto& ladder : ladders)
      if (!ladder.prefix.empty()) return true;
    return false;
  }
};

// One button of a palo's loop panel: what a press writes into the player.
struct PatternButton {
  LoopCode loopCode;           // into palo
  int minimum;                 // into velocidadminima
  int maximum;                 // into velocidadmaxima (below minimum for one button)
  int baseTempo;               // into velocidadinicial and velocidadactual
  std::string_view firstLoop;  // asset into _mp3
  int knobX;                   // preset of the speed knob, 0..150
  int tempoAtPreset;           // what the knob mapping gives at knobX
};

// A palo's loop panel: its clip, the drawn symbol it stands for, the palo it
// shows and its buttons patron1..patronN in order. A palo without a panel
// has an empty one.
struct LoopPanelPlan {
  std::string_view object;
  std::string_view className;
  std::string_view title;
  std::span<const PatternButton> buttons;
};

}  // namespace velzora
