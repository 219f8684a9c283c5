/*
 * Renders one dance clip by mixing the parts its track kind calls for into one track, then
 * levelling it and shaping its ends. The parts take their random numbers from one generator in
 * turn, so changing their order can change the sound of a take.
 */
#include <algorithm>

#include "clip_parts.h"
#include "envelope.h"
#include "render.h"

namespace assetgen {

std::vector<float> renderClip(const DanceClip& clip, std::uint64_t seed) {
  // The product is taken before the XOR, so variant 0 keeps the plain seed.
  Rng rng(seed ^ std::uint64_t(clip.variant) * 0x9E3779B97F4A7C15ull);
  Track track(frameCount(clip), false);
  // Capped at the track's length, which keeps the indexing below in bounds.
  const std::int64_t music = std::min<std::int64_t>(track.frames(), std::int64_t(msToFrames(clip.lengthMs)));
  switch (clip.track) {
    case TrackKind::Compas:
      addPalmasPart(track, clip, music, rng);
      break;
    case TrackKind::Guitarra:
      addGuitarPart(track, clip, music, rng);
      break;
    case TrackKind::Cante:
      addCantePart(track, clip, music, rng);
      break;
    case TrackKind::CanteConGuitarra:
      addGuitarPart(track, clip, music, rng);
      addCantePart(track, clip, music, rng);
      break;
    case TrackKind::Escobilla:
      addFootworkPart(track, clip, music, rng);
      addPalmasPart(track, clip, music, rng);
      break;
  }
  removeDrift(track.samples(), false);
  levelTo(track.samples(), kClipLevel, false);
  // The music fades out and the tail stays silent, so clips join without a click.
  auto& s = track.samples();
  const std::size_t fade = std::min<std::size_t>(std::size_t(music), msToFrames(1500));
  // The last music frame gets factor 0, meeting the silent tail; music shorter than 1500 ms fades
  // over its whole length.
  for (std::size_t k = 0; k < fade; ++k) s[std::size_t(music) - 1 - k] *= float(k) / float(fade);
  std::fill(s.begin() + music, s.end(), 0.0f);
  const std::size_t rise = std::min<std::size_t>(std::size_t(music), msToFrames(3));
  for (std::size_t k = 0; k < rise; ++k) s[k] *= float(k) / float(rise);
  return track.release();
}

}  // namespace assetgen
