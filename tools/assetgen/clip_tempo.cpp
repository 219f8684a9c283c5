#include "clip_tempo.h"

#include <cmath>

#include "sample_rate.h"
#include "styles/style_list_table.h"

namespace assetgen {

bool isSubida(std::string_view clipId) {
  for (const auto& list : velzora::styles::kStyleLists)
    for (const auto& row : list.rows)
      if (row.clipId == clipId && row.title.starts_with("Subida")) return true;
  return false;
}

void makeSubida(DanceClip& clip, double levelBpm) {
  const double seconds = clip.lengthMs / 1000.0, compasBeats = clip.rhythm.beats;
  // The fewest whole compases that make it rise.
  const double compases = std::ceil(1.12 * levelBpm * seconds / 60.0 / compasBeats);
  const double average = compases * compasBeats * 60.0 / seconds;
  const double top = std::min(3 * average - 2 * levelBpm, 1.4 * average);
  clip.bpm = levelBpm;
  clip.endBpm = top;
  // The tempo leaves the level slowly and gathers pace, (t / ramp)^2 of the
  // way to the top, then holds it: the average is top - 2/3 (ramp / length) (top - start).
  clip.rampMs = int(std::lround(clip.lengthMs * 1.5 * (top - average) / (top - levelBpm)));
}

namespace {

// Beats heard in the first `t` seconds.
double beatsBy(const DanceClip& clip, double t) {
  const double start = clip.bpm / 60.0, top = clip.endBpm / 60.0, ramp = clip.rampMs / 1000.0;
  const double rising = std::min(t, ramp);
  const double beats = start * rising + (top - start) * rising * rising * rising / (3 * ramp * ramp);
  return t <= ramp ? beats : beats + top * (t - ramp);
}

}  // namespace

std::int64_t clipBeatFrame(const DanceClip& clip, long index) {
  if (clip.endBpm <= 0 || clip.rampMs <= 0) return beatFrame(clip.bpm, index);
  double low = 0, high = 60.0 * double(index) / clip.bpm + 1;
  for (int step = 0; step < 60; ++step) {
    const double middle = 0.5 * (low + high);
    (beatsBy(clip, middle) < double(index) ? low : high) = middle;
  }
  return std::llround(0.5 * (low + high) * kSampleRate);
}

}  // namespace assetgen
