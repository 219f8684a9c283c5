/*
 * Expands the plain ladder plans of the palo table, and after them the metronome's, into one table
 * of rungs with tempo bands between them. The table is built on the first call of loopSpeedTable
 * and stays constant afterwards, so lookups hand out pointers and references into it instead of
 * copies. A caller finds the entry by loop code, takes the ladder its key selects and gives that
 * to rungFor with a tempo.
 */
#include "loopplayer/loop_speed_table.h"

#include <algorithm>
#include <set>

#include "loopplayer/palo_table.h"
#include "services/numbered_name.h"

namespace velzora {
namespace {

// Names are the prefix, the tempo in three digits and the suffix.
LoopLadder ladderOf(const LadderPlan& plan) {
  LoopLadder l;
  for (std::size_t i = 0; i < plan.tempos.count; ++i) {
    const int t = plan.tempos.values[i];
    l.rungs.push_back({numberedName(std::string(plan.prefix), t, 3) + std::string(plan.suffix), t});
  }
  // Soleá's 60 and 70 meet at 65; either way a ladder gets one boundary fewer than it has rungs.
  if (plan.boundaries.count == 0) {
    for (std::size_t i = 1; i < plan.tempos.count; ++i)
      l.boundaries.push_back((plan.tempos.values[i - 1] + plan.tempos.values[i]) / 2.0);
  } else {
    l.boundaries.assign(plan.boundaries.values.begin(), plan.boundaries.values.begin() + long(plan.boundaries.count));
  }
  return l;
}

LoopSpeedEntry entryOf(LoopCode code, LadderKey key, const LadderPlans& plans) {
  LoopSpeedEntry entry{number(code), key, {}};
  for (std::size_t l = 0; l < plans.size(); ++l)
    if (!plans[l].prefix.empty()) entry.ladders[l] = ladderOf(plans[l]);
  return entry;
}

// The metronome's four accent patterns, one ladder each.
constexpr LadderPlans kMetronomeLadders{{{"AudioMetronomo1", every(60, 260, 10), "", {}},
                                         {"AudioMetronomo2", every(60, 260, 10), "", {}},
                                         {"AudioMetronomo3", every(60, 260, 10), "", {}},
                                         {"AudioMetronomo4", every(60, 260, 10), "", {}}}};

std::vector<LoopSpeedEntry> buildTable() {
  std::vector<LoopSpeedEntry> t;
  for (const PaloEntry& palo : kPaloTable)
    for (const LoopRecording& loop : palo.loops)
      if (loop.hasLadders()) t.push_back(entryOf(loop.code, loop.key, loop.ladders));
  t.push_back(entryOf(LoopCode::Metronome, LadderKey::Accent, kMetronomeLadders));
  return t;
}

}  // namespace

const std::vector<LoopSpeedEntry>& loopSpeedTable() {
  static const std::vector<LoopSpeedEntry> table = buildTable();
  return table;
}

const LoopSpeedEntry* loopSpeedEntry(int palo) {
  const auto& table = loopSpeedTable();
  const auto found = std::find_if(table.begin(), table.end(), [palo](const LoopSpeedEntry& e) { return e.palo == palo; });
  return found == table.end() ? nullptr : &*found;
}

// The ladder needs at least one rung and fewer boundaries than rungs, or the index runs past the
// end. With rungs 130 and 145 parted at 140, 139.9 gives 130 and 140 gives 145.
const LoopRung& rungFor(const LoopLadder& ladder, double bpm) {
  std::size_t rung = 0;
  while (rung < ladder.boundaries.size() && bpm >= ladder.boundaries[rung]) ++rung;
  return ladder.rungs[rung];
}

// Ladders can share names, as code 2 does with the base Bulerías al 12 loops; the set drops the
// repeats while the vector keeps table order.
std::vector<LoopRung> loopSpeedSamples() {
  std::vector<LoopRung> samples;
  std::set<std::string> seen;
  for (const auto& entry : loopSpeedTable())
    for (const auto& l : entry.ladders)
      if (l)
        for (const auto& rung : l->rungs)
          if (seen.insert(rung.sample).second) samples.push_back(rung);
  return samples;
}

}  // namespace velzora
