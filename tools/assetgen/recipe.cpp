/*
 * Turns tempos, clock ticks and milliseconds into frame numbers, rounding each position once from
 * its index so errors do not add up along a loop.
 */
#include "recipe.h"

#include <algorithm>
#include <cmath>

#include "sample_rate.h"

namespace assetgen {
namespace {

std::int64_t msFrames(double ms) { return std::llround(ms * kSampleRate / 1000.0); }

}  // namespace

std::int64_t beatFrame(double bpm, long index) { return std::llround(double(index) * kSampleRate * 60.0 / bpm); }

double wholeCompasTempo(double bpm, int beats, int ms) {
  if (beats <= 0 || ms <= 0) return bpm;
  const double compasMs = 60000.0 * beats;
  // At least one compás, so a short clip never gets tempo 0. With 120 bpm, 12 beats and 20000 ms,
  // 3.33 rounds to 3 and the result is 108 bpm.
  const double compases = std::max(1.0, std::round(ms * bpm / compasMs));
  return compases * compasMs / ms;
}

std::int64_t countFrame(const RhythmLoop& loop, long index) {
  if (loop.clock.ticks == 0) return beatFrame(loop.bpm, index);
  const long counts = long(loop.rhythm.beats) * loop.compases;
  // Whole division: the ticks must be a multiple of the counts, or later counts would slip early
  // against the clock.
  const long ticksPerCount = loop.clock.ticks / counts;
  const long tick = loop.clock.firstTick + index * ticksPerCount;
  return std::llround(double(frameCount(loop)) * double(tick) / loop.clock.ticks);
}

std::int64_t frameCount(const Recipe& recipe) {
  struct {
    std::int64_t operator()(const RhythmLoop& r) const { return beatFrame(r.bpm, long(r.rhythm.beats) * r.compases); }
    std::int64_t operator()(const DanceClip& c) const { return msFrames(c.lengthMs + c.tailMs); }
    std::int64_t operator()(const Silence& s) const { return msFrames(s.lengthMs); }
    std::int64_t operator()(const KaraokeStem& s) const { return karaokeStemFrames(s); }
  } count;
  return std::visit(count, recipe);
}

}  // namespace assetgen
