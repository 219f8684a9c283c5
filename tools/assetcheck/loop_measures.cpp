#include "loop_measures.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "biquad.h"
#include "heard_onsets.h"
#include "loop_styles.h"
#include "loudness.h"
#include "sample_rate.h"

namespace assetcheck {
namespace {

using assetgen::kSampleRate;

constexpr double kFramesPerMs = kSampleRate / 1000.0;
constexpr int kSlotsPerCount = 6;
constexpr float kFloorDb = -30.0f;

double db(double energy) { return 10.0 * std::log10(std::max(energy, 1e-12)); }

// A one-pole filter pair per corner: the A-weighting curve's poles at
// 20.6 Hz (twice), 107.7 Hz, 737.9 Hz and 12.2 kHz (twice).
std::vector<float> aWeighted(const std::vector<float>& x) {
  auto highPass = [](std::vector<float>& s, double hz) {
    const double rc = 1.0 / (2.0 * M_PI * hz), a = rc / (rc + 1.0 / kSampleRate);
    double y = 0, previous = 0;
    for (float& v : s) {
      y = a * (y + v - previous);
      previous = v;
      v = float(y);
    }
  };
  auto lowPass = [](std::vector<float>& s, double hz) {
    const double rc = 1.0 / (2.0 * M_PI * hz), a = (1.0 / kSampleRate) / (rc + 1.0 / kSampleRate);
    double y = 0;
    for (float& v : s) v = float(y += a * (v - y));
  };
  std::vector<float> s = x;
  highPass(s, 20.6);
  highPass(s, 20.6);
  highPass(s, 107.7);
  highPass(s, 737.9);
  lowPass(s, 12194.0);
  lowPass(s, 12194.0);
  return s;
}

std::vector<float> band(const std::vector<float>& x, assetgen::Biquad filter) {
  std::vector<float> out(x.size());
  // Twice round the loop, so the filter has settled when the second pass is kept.
  for (int pass = 0; pass < 2; ++pass)
    for (std::size_t i = 0; i < x.size(); ++i) out[i] = filter(x[i]);
  return out;
}

double energyIn(const std::vector<float>& x, std::int64_t from, std::int64_t to) {
  const auto n = std::int64_t(x.size());
  double e = 0;
  for (std::int64_t f = from; f < to; ++f) {
    const float v = x[std::size_t(((f % n) + n) % n)];
    e += double(v) * v;
  }
  return e;
}

// Where the stroke expected at `at` begins: the first quarter-ms step where
// the level of the signal's steps (a ringing bass hardly moves them, a strike
// does) climbs a fifth of the way from where it was to its peak, within 25 ms.
std::int64_t onsetNear(const std::vector<float>& signal, std::int64_t at) {
  const auto n = std::int64_t(signal.size());
  const auto sample = [&](std::int64_t k) { return signal[std::size_t(((k % n) + n) % n)]; };
  const std::int64_t hop = std::int64_t(kFramesPerMs / 4), reach = std::int64_t(25 * kFramesPerMs);
  std::vector<float> level;
  for (std::int64_t f = at - reach; f < at + reach; f += hop) {
    float peak = 0;
    for (std::int64_t k = f; k < f + hop; ++k) peak = std::max(peak, std::fabs(sample(k) - sample(k - 1)));
    level.push_back(peak);
  }
  // What rang before: the first 5 ms of the search.
  float before = 0;
  for (std::size_t k = 0; k < 20; ++k) before = std::max(before, level[k]);
  const float peak = *std::max_element(level.begin(), level.end());
  const float fifth = before + 0.2f * (peak - before);
  for (std::size_t k = 20; k < level.size(); ++k)
    if (level[k] >= fifth) return at - reach + std::int64_t(k) * hop;
  return at;
}

// Where pulse `p` of the loop's count `i` falls: the counts' second pulse
// where the loop's lilt puts it, the others evenly.
std::int64_t pulseFrame(const assetgen::RhythmLoop& loop, long i, int p) {
  const int pulses = std::max(1, loop.rhythm.subdivision);
  const std::int64_t at = assetgen::countFrame(loop, i), next = assetgen::countFrame(loop, i + 1);
  const double share = pulses == 2 && p == 1 ? loop.feel.lilt : double(p) / pulses;
  return at + std::llround(double(next - at) * share);
}

struct Scatter {
  double mean = 0, spread = 0;
};

Scatter scatterOf(const std::vector<double>& offs) {
  Scatter s;
  if (offs.empty()) return s;
  double sum = 0, squares = 0;
  for (double o : offs) sum += o;
  s.mean = sum / double(offs.size());
  for (double o : offs) squares += (o - s.mean) * (o - s.mean);
  s.spread = std::sqrt(squares / double(offs.size()));
  return s;
}

// How hard the stroke at `at` lands: what its first 40 ms add to the 40 ms
// before, so a ringing guitar or a tail does not count as the stroke.
double strokeLevel(const std::vector<float>& x, std::int64_t at) {
  const auto window = std::int64_t(40 * kFramesPerMs), early = std::int64_t(3 * kFramesPerMs);
  return db(energyIn(x, at - early, at - early + window) - energyIn(x, at - early - window, at - early));
}

// How alike two strokes sound: the highest normalized correlation of their
// first 25 ms, the second moved up to a ms either way.
double likeness(const std::vector<float>& x, std::int64_t a, std::int64_t b) {
  const auto n = std::int64_t(x.size());
  const auto at = [&](std::int64_t f) { return double(x[std::size_t(((f % n) + n) % n)]); };
  const auto length = std::int64_t(25 * kFramesPerMs), reach = std::int64_t(kFramesPerMs), early = std::int64_t(2 * kFramesPerMs);
  double best = 0;
  for (std::int64_t lag = -reach; lag <= reach; ++lag) {
    double ab = 0, aa = 0, bb = 0;
    for (std::int64_t k = 0; k < length; ++k) {
      const double u = at(a - early + k), v = at(b - early + lag + k);
      ab += u * v, aa += u * u, bb += v * v;
    }
    if (aa > 0 && bb > 0) best = std::max(best, ab / std::sqrt(aa * bb));
  }
  return best;
}

}  // namespace

LoopMeasure measureLoop(const std::string& name, const assetgen::RhythmLoop& loop, const std::vector<float>& pcm) {
  LoopMeasure m;
  m.name = name;
  m.loop = loop;
  m.wholeLength = std::int64_t(pcm.size()) == assetgen::frameCount(loop);
  if (pcm.size() < 2) return m;
  const std::string strokes = assetgen::strokesOfLoop(loop);
  const int pulses = std::max(1, loop.rhythm.subdivision);
  const long counts = long(loop.rhythm.beats) * loop.compases;
  const std::vector<float> weighted = aWeighted(pcm);
  m.lufs = assetgen::integratedLoudness(pcm, true);
  m.truePeak = assetgen::truePeak(pcm);
  m.drift = driftOf(pcm);
  if (loop.instrument == assetgen::Instrument::GuitarYPalmas) {
    // The compás comes home with the strum on its last count.
    Spans resting;
    for (long i = 0; i < counts; ++i)
      if ((loop.openingCount - 1 + i) % loop.rhythm.beats + 1 == loop.rhythm.beats)
        resting.emplace_back(assetgen::countFrame(loop, i), assetgen::countFrame(loop, i) + kSampleRate / 10);
    m.key = measureKey(pcm, resting);
  }

  // Each count from its written count 1: where its stroke starts, how hard
  // it lands from there, and the onset heard nearest its tick.
  const std::vector<std::int64_t> heard = heardOnsets(pcm);
  const auto frames = std::int64_t(pcm.size()), reach = std::int64_t(25 * kFramesPerMs);
  double quietAccent = 1e9, quietAccentA = 1e9, loudPlain = -1e9, loudPlainA = -1e9;
  std::vector<double> offs, heardOffs;
  for (long i = 0; i < counts; ++i) {
    const long written = (loop.openingCount - 1 + i) % counts;
    const char stroke = strokes[std::size_t(written * pulses)];
    if (stroke == '.') continue;
    const std::int64_t at = assetgen::countFrame(loop, i);
    const std::int64_t onset = onsetNear(pcm, at);
    const double off = double(onset - at) / kFramesPerMs;
    m.worstOffTickMs = std::max(m.worstOffTickMs, std::fabs(off));
    offs.push_back(off);
    if (const auto near = nearestOnset(heard, at, reach, frames)) heardOffs.push_back(double(*near - at) / kFramesPerMs);
    const double level = strokeLevel(pcm, onset), levelA = strokeLevel(weighted, onset);
    if (assetgen::struckAsAccent(stroke)) {
      m.hasAccents = true;
      quietAccent = std::min(quietAccent, level);
      quietAccentA = std::min(quietAccentA, levelA);
    } else {
      loudPlain = std::max(loudPlain, level);
      loudPlainA = std::max(loudPlainA, levelA);
    }
  }
  const Scatter onTicks = scatterOf(offs), heardOnTicks = scatterOf(heardOffs);
  m.meanOffTickMs = onTicks.mean, m.spreadMs = onTicks.spread;
  m.heardMeanMs = heardOnTicks.mean, m.heardSpreadMs = heardOnTicks.spread;
  m.heardShare = offs.empty() ? 1.0 : double(heardOffs.size()) / double(offs.size());
  // Every pulse's stroke, struck or not, from how hard the sound lands
  // there (a light slap over a ringing bass lands in the highs alone); and
  // each stroke played laid over the one before, from where each starts.
  const auto low = band(pcm, assetgen::Biquad::lowPass(500.0, 0.7));
  const auto high = band(pcm, assetgen::Biquad::highPass(1500.0, 0.7));
  std::vector<double> levels(std::size_t(counts * pulses)), highs(levels.size());
  std::int64_t lastOnset = -1;
  for (long i = 0; i < counts; ++i) {
    const long written = (loop.openingCount - 1 + i) % counts;
    for (int p = 0; p < pulses; ++p) {
      const std::int64_t onset = onsetNear(pcm, pulseFrame(loop, i, p));
      levels[std::size_t(written * pulses + p)] = strokeLevel(pcm, onset);
      highs[std::size_t(written * pulses + p)] = strokeLevel(high, onset);
      if (strokes[std::size_t(written * pulses + p)] == '.') continue;
      if (lastOnset >= 0) m.strokeLikeness = std::max(m.strokeLikeness, likeness(pcm, lastOnset, onset));
      lastOnset = onset;
    }
  }
  const double loudestPulse = *std::max_element(levels.begin(), levels.end());
  const double loudestHigh = *std::max_element(highs.begin(), highs.end());
  for (std::size_t k = 0; k < levels.size(); ++k) {
    if (k > 0 && k % std::size_t(pulses) == 0) m.strokePattern += ' ';
    const bool struck = levels[k] > loudestPulse - 25 || highs[k] > loudestHigh - 25;
    m.strokePattern += levels[k] > loudestPulse - 3 ? 'A' : struck ? 'x' : '.';
  }
  if (m.hasAccents && loudPlain > -1e9) {
    m.accentMarginDb = quietAccent - loudPlain;
    m.accentMarginADb = quietAccentA - loudPlainA;
  } else if (m.hasAccents) {
    m.accentMarginDb = m.accentMarginADb = std::numeric_limits<double>::infinity();
  }
  // The tempo the loop repeats at, from its decoded length.
  const double bpm = 60.0 * kSampleRate * double(counts) / double(pcm.size());
  m.tempoError = std::fabs(bpm - loop.bpm) / loop.bpm;

  // The wrap: the step from the last frame to the first against the steps around it.
  double around = 0;
  for (std::size_t k = 1; k < 64 && k < pcm.size(); ++k) {
    around = std::max(around, double(std::fabs(pcm[k] - pcm[k - 1])));
    around = std::max(around, double(std::fabs(pcm[pcm.size() - k] - pcm[pcm.size() - k - 1])));
  }
  m.wrapJump = std::fabs(pcm.front() - pcm.back()) / std::max(around, 1e-3);

  // The RMS frequency, from the power of the signal's steps against its own.
  double power = 0, stepPower = 0;
  for (std::size_t k = 1; k < pcm.size(); ++k) {
    power += double(pcm[k]) * pcm[k];
    const double step = double(pcm[k]) - pcm[k - 1];
    stepPower += step * step;
  }
  if (power > 0) m.centreHz = kSampleRate / (2.0 * M_PI) * 2.0 * std::asin(std::min(1.0, 0.5 * std::sqrt(stepPower / power)));

  // The rhythm's profile, from written count 1, in the low and the high band.
  for (const auto* signal : {&low, &high}) {
    std::vector<float> slots(std::size_t(counts * kSlotsPerCount));
    for (long i = 0; i < counts; ++i) {
      const long written = (loop.openingCount - 1 + i) % counts;
      const std::int64_t at = assetgen::countFrame(loop, i), next = assetgen::countFrame(loop, i + 1);
      for (int k = 0; k < kSlotsPerCount; ++k) {
        // Opening 10 ms early, so hands a little ahead of the tick count in its slot.
        const std::int64_t from = at + (next - at) * k / kSlotsPerCount - std::int64_t(10 * kFramesPerMs);
        const std::int64_t to = at + (next - at) * (k + 1) / kSlotsPerCount - std::int64_t(10 * kFramesPerMs);
        const double rise = energyIn(*signal, from, to) - energyIn(*signal, 2 * from - to, from);
        slots[std::size_t(written * kSlotsPerCount + k)] = float(db(rise / double(to - from)));
      }
    }
    const float loudest = *std::max_element(slots.begin(), slots.end());
    for (float s : slots) m.profile.push_back(std::max(kFloorDb, s - loudest));
  }
  return m;
}

int strokesApart(const LoopMeasure& a, const LoopMeasure& b) {
  if (a.strokePattern.size() != b.strokePattern.size() || a.strokePattern.empty()) return -1;
  int apart = 0;
  for (std::size_t k = 0; k < a.strokePattern.size(); ++k) apart += a.strokePattern[k] != b.strokePattern[k];
  return apart;
}

double rhythmDistanceDb(const LoopMeasure& a, const LoopMeasure& b) {
  if (a.profile.size() != b.profile.size() || a.profile.empty()) return -1;
  double sum = 0;
  int n = 0;
  for (std::size_t i = 0; i < a.profile.size(); ++i) {
    if (a.profile[i] <= kFloorDb && b.profile[i] <= kFloorDb) continue;
    const double d = a.profile[i] - b.profile[i];
    sum += d * d;
    ++n;
  }
  return n == 0 ? 0 : std::sqrt(sum / n);
}

}  // namespace assetcheck
