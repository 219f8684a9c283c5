#include "clip_parts.h"
#include "clip_tempo.h"
#include "percussion.h"

namespace assetgen {

void addPalmasPart(Track& track, const DanceClip& clip, std::int64_t musicFrames, Rng& rng) {
  // Each take has its own hands: a brighter or darker clap, and contratiempo
  // on every beat or only between the accents.
  const double tone = 0.85 + 0.06 * (clip.variant % 6);
  const bool contratiempoEverywhere = clip.variant % 2 == 1;
  for (long i = 0;; ++i) {
    const std::int64_t at = clipBeatFrame(clip, i);
    if (at >= musicFrames) break;
    const std::int64_t offbeat = (at + clipBeatFrame(clip, i + 1)) / 2;
    const bool accented = clip.rhythm.isAccent(clip.rhythm.countAt(1, i));
    track.add(palma(rng, tone), at, accented ? 0.9f : 0.4f);
    if (contratiempoEverywhere || !accented) track.add(palmaSorda(rng), offbeat, 0.3f);
  }
}

}  // namespace assetgen
