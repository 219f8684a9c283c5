#include "clip_measures.h"

#include <algorithm>
#include <cmath>

#include "clip_tempo.h"
#include "loudness.h"
#include "sample_rate.h"

namespace assetcheck {
namespace {

constexpr double kHopMs = 2.0;
// A strum's first fifth of a second, before the last chord's ringing joins it.
constexpr std::int64_t kStrumFrames = assetgen::kSampleRate / 10;

// How much the level of the signal's steps rises in each hop: where strokes
// begin, while a sung line's smooth swell hardly moves it.
std::vector<double> rises(const std::vector<float>& pcm, std::size_t frames) {
  const std::size_t hop = std::size_t(assetgen::kSampleRate * kHopMs / 1000);
  std::vector<double> out;
  double previous = 0;
  for (std::size_t at = 1; at + hop <= frames; at += hop) {
    double e = 0;
    for (std::size_t i = at; i < at + hop; ++i) {
      const double step = double(pcm[i]) - pcm[i - 1];
      e += step * step;
    }
    const double level = std::sqrt(e / double(hop));
    out.push_back(std::max(0.0, level - previous));
    previous = level;
  }
  return out;
}

// Per overlapping hop, so a shorter lag does not win by overlapping more.
double correlation(const std::vector<double>& x, std::size_t lag) {
  if (lag >= x.size()) return 0;
  double s = 0;
  for (std::size_t i = 0; i + lag < x.size(); ++i) s += x[i] * x[i + lag];
  return s / double(x.size() - lag);
}

// The lag in [from, to] (hops) where the strokes best repeat, to a fraction of a hop.
double bestLag(const std::vector<double>& x, double from, double to) {
  std::size_t best = std::size_t(std::max(1.0, from));
  double bestScore = -1;
  for (auto lag = std::size_t(std::max(1.0, from)); lag <= std::size_t(to) && lag < x.size(); ++lag) {
    const double score = correlation(x, lag);
    if (score > bestScore) bestScore = score, best = lag;
  }
  if (best == 0 || best + 1 >= x.size()) return double(best);
  const double a = correlation(x, best - 1), b = bestScore, c = correlation(x, best + 1);
  const double bend = a - 2 * b + c;
  return double(best) + (bend < 0 ? 0.5 * (a - c) / bend : 0.0);
}

// The tempo heard between two frames of a take that speeds up, near the
// average its beat grid gives that stretch.
double tempoBetween(const std::vector<double>& x, std::int64_t from, std::int64_t to, double beats) {
  const auto hop = std::int64_t(assetgen::kSampleRate * kHopMs / 1000);
  const std::vector<double> part(x.begin() + std::min<std::int64_t>(std::int64_t(x.size()), from / hop),
                                 x.begin() + std::min<std::int64_t>(std::int64_t(x.size()), to / hop));
  const double guess = double(to - from) / double(hop) / beats;
  const double beat = bestLag(part, guess * 0.85, guess * 1.15);
  return 60000.0 / (beat * kHopMs);
}

// A subida's tempo compás by compás, and the compases its tempos fill.
void measureSubida(ClipMeasure& m, const std::vector<double>& x, std::int64_t music) {
  const auto& clip = m.clip;
  const int beats = clip.rhythm.beats;
  m.openingBpm = tempoBetween(x, 0, assetgen::clipBeatFrame(clip, 3), 3);
  long compases = 0;
  while (assetgen::clipBeatFrame(clip, (compases + 1) * beats) <= music + std::int64_t(assetgen::kSampleRate / 100))
    ++compases;
  if (compases == 0) return;
  m.firstBpm = tempoBetween(x, 0, assetgen::clipBeatFrame(clip, beats), beats);
  m.lastBpm = tempoBetween(x, assetgen::clipBeatFrame(clip, (compases - 1) * beats),
                           assetgen::clipBeatFrame(clip, compases * beats), beats);
  // The beats heard, a quarter of a compás at a time: fine enough for its tempo to hold within each.
  const long step = std::max(1, beats / 4);
  m.compases = 0;
  for (long b = 0; b + step <= compases * beats; b += step) {
    const std::int64_t from = assetgen::clipBeatFrame(clip, b), to = assetgen::clipBeatFrame(clip, b + step);
    m.compases += double(to - from) / assetgen::kSampleRate * tempoBetween(x, from, to, double(step)) / 60.0 / beats;
  }
}

}  // namespace

ClipMeasure measureClip(const std::string& name, const assetgen::DanceClip& clip, const std::vector<float>& pcm) {
  ClipMeasure m;
  m.name = name;
  m.clip = clip;
  const double beats = clip.rhythm.beats;
  m.bpm = clip.bpm;
  if (clip.track != assetgen::TrackKind::Cante) {
    const std::size_t music = std::min(pcm.size(), std::size_t(double(clip.lengthMs) * assetgen::kSampleRate / 1000.0));
    const auto x = rises(pcm, music);
    // A beat near the take's own tempo, then its length refined over many beats.
    const double beatHops = 60000.0 / clip.bpm / kHopMs;
    double beat = bestLag(x, beatHops * 0.92, beatHops * 1.08);
    for (int many : {4, 12, 36, 108}) {
      if (beat * many * 1.5 > double(x.size())) break;
      beat = bestLag(x, beat * many - beat / 8, beat * many + beat / 8) / many;
    }
    m.heard = true;
    m.bpm = 60000.0 / (beat * kHopMs);
  }
  m.compases = clip.lengthMs * m.bpm / 60000.0 / beats;
  if (clip.endBpm > 0) {
    const std::size_t music = std::min(pcm.size(), std::size_t(double(clip.lengthMs) * assetgen::kSampleRate / 1000.0));
    measureSubida(m, rises(pcm, music), std::int64_t(music));
    m.bpm = m.firstBpm;
  }
  const std::size_t music = std::min(pcm.size(), std::size_t(double(clip.lengthMs) * assetgen::kSampleRate / 1000.0));
  const std::vector<float> heard(pcm.begin(), pcm.begin() + std::ptrdiff_t(music));
  if (clip.track != assetgen::TrackKind::Compas && clip.track != assetgen::TrackKind::Escobilla) {
    // The guitar comes home with its strum on the compás's last count; a
    // singer alone holds the note a line rests on through 7, 8 and 9.
    const bool sungAlone = clip.track == assetgen::TrackKind::Cante;
    Spans resting;
    for (long start = 0;; start += clip.rhythm.beats) {
      const long last = start + clip.rhythm.beats - 1;
      const std::int64_t from = assetgen::beatFrame(clip.bpm, sungAlone ? start + 6 : last);
      const std::int64_t to = sungAlone ? assetgen::beatFrame(clip.bpm, start + 9) : from + kStrumFrames;
      if (to > std::int64_t(music)) break;
      resting.emplace_back(from, to);
    }
    m.key = measureKey(heard, resting);
  }
  m.lufs = assetgen::integratedLoudness(heard);
  m.truePeak = assetgen::truePeak(pcm);
  m.drift = driftOf(pcm);
  return m;
}

}  // namespace assetcheck
