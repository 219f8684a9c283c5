#include <algorithm>
#include <array>

#include "clip_parts.h"
#include "clip_tempo.h"
#include "voice.h"

namespace assetgen {
namespace {

// The singer's scale from A3 up, in the shapes of E: the cante lives around
// the mode's E and comes to rest on it. In a major or minor key the held E
// hangs over the dominant seventh until the guitar comes home under it.
using SungScale = std::array<int, 9>;
constexpr std::size_t kTonic = 4;  // E4
constexpr SungScale kPhrygian{57, 59, 60, 62, 64, 65, 67, 69, 72};
constexpr SungScale kMajor{57, 59, 61, 63, 64, 66, 68, 69, 71};
constexpr SungScale kMinor{57, 59, 60, 62, 64, 66, 67, 69, 71};

const SungScale& scaleOf(Mode mode) {
  switch (mode) {
    case Mode::Major:
      return kMajor;
    case Mode::Minor:
      return kMinor;
    case Mode::Phrygian:
      break;
  }
  return kPhrygian;
}

// A melisma that wanders down from high in the mode and settles on E.
std::vector<SungNote> phraseFor(const SungScale& scale, double beatSeconds, int beats, int transpose, Rng& rng) {
  std::vector<SungNote> notes;
  std::size_t degree = kTonic + 1 + std::size_t(rng.next() % 3);
  double left = beats * beatSeconds;
  const double held = 2.5 * beatSeconds;
  while (left > held + 0.25 * beatSeconds) {
    const double length = beatSeconds * (rng.unit() < 0.3 ? 1.0 : 0.5);
    notes.push_back({double(scale[degree] + transpose), length});
    left -= length;
    // Mostly step down, sometimes turn back up a step: the cante's ornament.
    if (degree > kTonic && rng.unit() < 0.7)
      --degree;
    else if (degree + 1 < scale.size() && rng.unit() < 0.5)
      ++degree;
    else if (degree > 0)
      --degree;
  }
  notes.push_back({double(scale[kTonic] + transpose), left});
  return notes;
}

}  // namespace

void addCantePart(Track& track, const DanceClip& clip, std::int64_t musicFrames, Rng& rng) {
  // Takes sing an octave apart in turn, always in the palo's key.
  const int transpose = clip.key.aboveE - 12 * (clip.variant % 2);
  const double beatSeconds = 60.0 / clip.bpm;
  const int sungBeats = std::max(2, clip.rhythm.beats - 3);  // the rest is for breathing
  constexpr Vowel kOpen[] = {Vowel::A, Vowel::E, Vowel::O};
  // The singer enters in the second compás, after the guitar has set it.
  for (long compas = 1;; ++compas) {
    const std::int64_t at = clipBeatFrame(clip, compas * clip.rhythm.beats);
    if (at >= musicFrames) break;
    const auto notes = phraseFor(scaleOf(clip.key.mode), beatSeconds, sungBeats, transpose, rng);
    track.add(singPhrase(notes, kOpen[rng.next() % 3], Vowel::I, rng), at, 0.9f);
  }
}

}  // namespace assetgen
