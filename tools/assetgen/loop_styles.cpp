#include "loop_styles.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "loopplayer/beat_clock_table.h"

namespace assetgen {
namespace {

// Soleá, Alegrías, Fandangos and every Bulería: twelve counts, accented on
// 3, 6, 8, 10 and 12, opening on 12 as their clock does.
LoopStyle twelve() { return {{12, {3, 6, 8, 10, 12}, {3, 3, 2, 2, 2}}, 12, 1}; }
// Seguiriya: twelve pulses grouped 2+2+3+3+2; its clock opens on pulse 2.
LoopStyle seguiriya() { return {{12, {1, 3, 5, 8, 11}, {2, 2, 3, 3, 2}}, 2, 1}; }
// Tientos, Tangos, Rumba: two bars of four, opening on the last count.
LoopStyle binaryBars() { return {{8, {1, 5}, {4, 4}}, 8, 1}; }
// Tanguillos and Zapateado: four bars of 6/8, two counts of three pulses each.
LoopStyle sixEight() { return {{8, {1, 3, 5, 7}, {2, 2, 2, 2}, 3}, 8, 1}; }
// Sevillanas: bars of three, two of them per loop.
LoopStyle sevillanas() { return {{3, {1}, {3}}, 1, 2}; }

struct CodeGroup {
  LoopStyle (*style)();
  std::array<int, 7> codes;
};

const CodeGroup kGroups[] = {
    {twelve, {0, 100, 102, -1, -1, -1, -1}},            // Soleá
    {twelve, {1, 111, 12, 13, 14, 15, 16}},             // Alegrías
    {twelve, {3, 31, 32, 33, 34, -1, -1}},              // Fandangos
    {twelve, {4, 41, 42, 43, 44, -1, -1}},              // Bulerías al golpe, Jaleos
    {twelve, {21, 2, 211, 212, 213, -1, -1}},           // Bulerías al 12
    {twelve, {23, 231, 233, 234, 235, 236, -1}},        // Bulerías de Jerez
    {seguiriya, {5, 51, 52, 53, -1, -1, -1}},           // Seguiriya
    {binaryBars, {6, 61, 62, 63, -1, -1, -1}},          // Tientos
    {binaryBars, {8, 81, 82, 83, -1, -1, -1}},          // Rumba
    {binaryBars, {9, 91, 92, 93, 94, 95, -1}},          // Tangos
    {sixEight, {10, -1, -1, -1, -1, -1, -1}},           // Tanguillos
    {sixEight, {11, -1, -1, -1, -1, -1, -1}},           // Zapateado
    {sevillanas, {7, 71, -1, -1, -1, -1, -1}},          // Sevillanas
};

// The clock of the code shows the opening count from the first tick that
// carries its start frame; every count after it lasts the same whole ticks.
ClockTicks clockTicksFor(int loopCode, const LoopStyle& style) {
  const velzora::BeatClockGroup* group = velzora::beatClockGroup(loopCode);
  if (!group) return {};
  const int counts = style.rhythm.beats * style.compases;
  int first = 0;
  while (first < group->ticks && velzora::frameForTick(*group, first) != group->startFrame) ++first;
  if (group->ticks % counts != 0 || first == group->ticks)
    throw std::invalid_argument("the clock of code " + std::to_string(loopCode) + " does not fit its loop");
  return {group->ticks, first};
}

}  // namespace

LoopStyle loopStyleForCode(int loopCode) {
  for (const auto& group : kGroups)
    if (loopCode >= 0 && std::find(group.codes.begin(), group.codes.end(), loopCode) != group.codes.end()) {
      LoopStyle style = group.style();
      style.clock = clockTicksFor(loopCode, style);
      return style;
    }
  throw std::invalid_argument("no loop style for code " + std::to_string(loopCode));
}

LoopStyle metronomeStyle(int accent) {
  if (accent < 1 || accent > 4) throw std::invalid_argument("no metronome accent " + std::to_string(accent));
  // Twelve counts hold every pattern a whole number of times.
  LoopStyle style{{12, {}, {}}, 1, 1};
  if (accent > 1)
    for (int count = 1; count <= 12; count += accent) style.rhythm.accents.push_back(count);
  return style;
}

}  // namespace assetgen
