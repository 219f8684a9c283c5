/*
 * Measures a decoded karaoke stem against the beat times of its songbook. Each stem gets an
 * opening peak; only a cante goes on to the syllable loop, which compares the rise found near each
 * beat with the beat itself, then sets the level after a line's last syllable against the level
 * while it was sung. Both steps read levels through the same clamped RMS helper.
 */
#include "karaoke_measures.h"

#include <algorithm>
#include <cmath>

#include "sample_rate.h"

namespace assetcheck {
namespace {

namespace karaoke = velzora::karaoke;

constexpr double kFramesPerMs = assetgen::kSampleRate / 1000.0;
constexpr double kOpeningMs = 5.0;

// The span is clamped to the take, and an empty one reads as 0, so callers may ask for frames
// before the start or past the end.
double rmsOver(const std::vector<float>& s, std::int64_t from, std::int64_t to) {
  from = std::max<std::int64_t>(0, from);
  to = std::min<std::int64_t>(std::int64_t(s.size()), to);
  if (to <= from) return 0;
  double sum = 0;
  for (std::int64_t i = from; i < to; ++i) sum += double(s[std::size_t(i)]) * s[std::size_t(i)];
  return std::sqrt(sum / double(to - from));
}

// Where a syllable sung at `at` begins: the steepest rise of the voice's
// level (over 10 ms, read every ms) from 30 ms before its beat to 60 ms
// after.
double onsetNear(const std::vector<float>& pcm, std::int64_t at) {
  const auto ms = std::int64_t(kFramesPerMs), window = 10 * ms;
  double steepest = -1, where = double(at);
  double previous = rmsOver(pcm, at - 30 * ms - window, at - 30 * ms);
  for (std::int64_t f = at - 30 * ms; f <= at + 60 * ms; f += ms) {
    const double level = rmsOver(pcm, f, f + window);
    // Strictly greater, so the earliest of equal rises wins.
    if (level - previous > steepest) steepest = level - previous, where = double(f);
    previous = level;
  }
  return where;
}

}  // namespace

KaraokeMeasure measureKaraokeStem(const std::string& name, const assetgen::KaraokeStem& stem,
                                  const std::vector<float>& pcm) {
  KaraokeMeasure m;
  m.name = name;
  m.stem = stem;
  const auto opening = std::min(pcm.size(), std::size_t(kOpeningMs * kFramesPerMs));
  for (std::size_t i = 0; i < opening; ++i) m.openingPeak = std::max(m.openingPeak, double(std::fabs(pcm[i])));
  // `stem.book` is dereferenced only below this return; other stems keep the default cante fields.
  if (stem.stem != karaoke::Stem::Cante) return m;

  const karaoke::Songbook& book = *stem.book;
  const auto& lines = book.songs[std::size_t(stem.song - 1)].lines;
  const auto beat = [&](int compas, int b) { return assetgen::karaokeBeatFrame(book, karaoke::beatIndex(compas, b)); };
  double sum = 0;
  int onsets = 0;
  for (int compas = 1; compas <= int(lines.size()); ++compas) {
    const auto syllables = karaoke::syllablesOf(lines[std::size_t(compas - 1)]);
    if (syllables.empty()) continue;
    for (const karaoke::Syllable& s : syllables) {
      const std::int64_t at = beat(compas, s.beat);
      // Positive means late. The worst is taken without sign but the mean with it: offsets of +10
      // and -10 ms give 10 and 0.
      const double off = (onsetNear(pcm, at) - double(at)) / kFramesPerMs;
      m.worstOnsetMs = std::max(m.worstOnsetMs, std::fabs(off));
      sum += off;
      ++onsets;
    }
    // What still sounds once the breath has begun, against the line's singing.
    const int breathFrom = syllables.back().lastBeat + 1;
    // A last syllable held through the final beat leaves no breath to measure.
    if (breathFrom > karaoke::kBeatsPerCompas) continue;
    const double sung = rmsOver(pcm, beat(compas, 1), beat(compas, breathFrom));
    const double breath = rmsOver(pcm, beat(compas, breathFrom) + std::int64_t(30 * kFramesPerMs),
                                  beat(compas, karaoke::kBeatsPerCompas));
    // The 1e-9 floor keeps the logarithm finite in silence. Singing at 0.1 and a breath at 0.001
    // give -40 dB, and the loudest line's result is kept.
    if (sung > 0) m.breathDb = std::max(m.breathDb, 20 * std::log10(std::max(breath, 1e-9) / sung));
  }
  if (onsets) m.meanOnsetMs = sum / onsets;
  return m;
}

}  // namespace assetcheck
