#include <array>
#include <string_view>

#include "clip_parts.h"
#include "clip_tempo.h"
#include "percussion.h"

namespace assetgen {
namespace {

// Sixteenths of one beat: T tacón, P punta, '.' rest. Accented beats carry
// a golpe of the whole foot instead, on the beat or against it.
constexpr std::array<std::string_view, 4> kBeatPatterns{"T.PT", "TPTP", "T..P", "TTP."};

}  // namespace

void addFootworkPart(Track& track, const DanceClip& clip, std::int64_t musicFrames, Rng& rng) {
  const std::string_view pattern = kBeatPatterns[std::size_t(clip.variant) % kBeatPatterns.size()];
  // Each take lands its golpes its own way: on the accents, or a half beat later.
  const std::size_t golpeStep = clip.variant % 2 == 0 ? 0 : pattern.size() / 2;
  for (long i = 0;; ++i) {
    const std::int64_t at = clipBeatFrame(clip, i);
    if (at >= musicFrames) break;
    const std::int64_t next = clipBeatFrame(clip, i + 1);
    const bool accented = clip.rhythm.isAccent(clip.rhythm.countAt(1, i));
    for (std::size_t s = 0; s < pattern.size(); ++s) {
      const std::int64_t step = at + (next - at) * std::int64_t(s) / std::int64_t(pattern.size());
      if (s == golpeStep && accented) {
        track.add(footStrike(FootStrike::Golpe, rng), step, 1.0f);
      } else if (pattern[s] == 'T') {
        track.add(footStrike(FootStrike::Tacon, rng), step, s == 0 ? 0.7f : 0.5f);
      } else if (pattern[s] == 'P') {
        track.add(footStrike(FootStrike::Punta, rng), step, 0.4f);
      }
    }
  }
}

}  // namespace assetgen
