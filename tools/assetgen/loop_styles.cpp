#include "loop_styles.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "loopplayer/palo_table.h"

namespace assetgen {
namespace {

using velzora::Meter;

struct MeterShape {
  int beats;
  std::array<int, 5> grouping;
  int subdivision;  // pulses per count
  int openingCount;
  int compases;
};

constexpr MeterShape shapeOf(Meter meter) {
  switch (meter) {
    case Meter::Twelve:  // twelve counts 3+3+2+2+2, opening on 12 as their clocks do
      return {12, {3, 3, 2, 2, 2}, 2, 12, 1};
    case Meter::Seguiriya:  // twelve quick pulses 2+2+3+3+2, the clock opening on pulse 2
      return {12, {2, 2, 3, 3, 2}, 2, 2, 1};
    case Meter::Binary:  // two bars of four, opening on the last count
      return {8, {4, 4}, 2, 8, 1};
    case Meter::SixEight:  // four bars of 6/8: eight counts of three pulses
      return {8, {2, 2, 2, 2}, 3, 8, 1};
    case Meter::Sevillanas:  // bars of three, two per loop
      return {3, {3}, 2, 1, 2};
  }
  return {};
}

const velzora::WayOfPlaying& wayOf(int loopCode) {
  if (const velzora::LoopRecording* loop = velzora::recordingOf(velzora::LoopCode{loopCode})) return loop->way;
  throw std::invalid_argument("no loop style for code " + std::to_string(loopCode));
}

// The clock of the code shows the opening count from the first tick that
// carries its start frame; every count after it lasts the same whole ticks.
ClockTicks clockTicksFor(int loopCode, const LoopStyle& style) {
  const velzora::ClockCycle* cycle = velzora::clockOfCode(velzora::LoopCode{loopCode});
  if (!cycle) return {};
  const int counts = style.rhythm.beats * style.compases;
  int first = 0;
  while (first < cycle->ticks && velzora::frameForTick(*cycle, first) != cycle->startFrame) ++first;
  if (cycle->ticks % counts != 0 || first == cycle->ticks)
    throw std::invalid_argument("the clock of code " + std::to_string(loopCode) + " does not fit its loop");
  return {cycle->ticks, first};
}

}  // namespace

std::string strokesOf(std::string_view written) {
  std::string strokes;
  for (char c : written)
    if (c != ' ') strokes += c;
  return strokes;
}

std::string strokesOfLoop(const RhythmLoop& loop) {
  if (!loop.feel.strokes.empty()) return strokesOf(loop.feel.strokes);
  // Without a way of playing: one stroke a count, the accents harder.
  std::string strokes;
  for (int c = 0; c < loop.rhythm.beats * loop.compases; ++c) {
    strokes += loop.rhythm.isAccent(c % loop.rhythm.beats + 1) ? 'A' : 'x';
    strokes.append(std::size_t(std::max(1, loop.rhythm.subdivision) - 1), '.');
  }
  return strokes;
}

bool struckAsAccent(char stroke) { return stroke == 'R' || stroke == 'A' || stroke == 'S'; }

LoopStyle loopStyleForCode(int loopCode) {
  if (loopCode < 0) throw std::invalid_argument("no loop style for code " + std::to_string(loopCode));
  const velzora::WayOfPlaying& way = wayOf(loopCode);
  const MeterShape shape = shapeOf(way.meter);
  LoopStyle style;
  style.rhythm.beats = shape.beats;
  for (int length : shape.grouping)
    if (length > 0) style.rhythm.grouping.push_back(length);
  style.rhythm.subdivision = shape.subdivision;
  style.openingCount = shape.openingCount;
  style.compases = shape.compases;
  style.feel = {way.way, way.strokes, way.lilt, way.palo, loopCode};
  const std::string strokes = strokesOf(way.strokes);
  if (int(strokes.size()) != shape.beats * shape.compases * shape.subdivision)
    throw std::invalid_argument("the strokes of code " + std::to_string(loopCode) + " do not fill its compás");
  // The accents a dancer counts by are those of the first compás.
  for (int count = 1; count <= shape.beats; ++count)
    if (struckAsAccent(strokes[std::size_t((count - 1) * shape.subdivision)])) style.rhythm.accents.push_back(count);
  style.clock = clockTicksFor(loopCode, style);
  return style;
}

std::string_view paloOfCode(int loopCode) { return wayOf(loopCode).palo; }
std::string_view whyOfCode(int loopCode) { return wayOf(loopCode).why; }

LoopStyle metronomeStyle(int accent) {
  if (accent < 1 || accent > 4) throw std::invalid_argument("no metronome accent " + std::to_string(accent));
  // Twelve counts hold every pattern a whole number of times.
  LoopStyle style{{12, {}, {}}, 1, 1};
  if (accent > 1)
    for (int count = 1; count <= 12; count += accent) style.rhythm.accents.push_back(count);
  return style;
}

}  // namespace assetgen
