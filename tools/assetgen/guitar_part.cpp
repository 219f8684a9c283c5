#include <array>
#include <vector>

#include "clip_parts.h"
#include "guitar.h"

namespace assetgen {
namespace {

// The Andalusian cadence, Am - G - F - E, in open first-position voicings.
const std::array<std::vector<int>, 4> kCadence{{
    {45, 52, 57, 60, 64},      // Am  x02210
    {43, 47, 50, 55, 59, 67},  // G   320003
    {41, 48, 53, 57, 60, 65},  // F   133211
    {40, 47, 52, 56, 59, 64},  // E   022100
}};

// The groups of a compás walk through the cadence, the last one resolving on E.
int groupOf(const PaloRhythm& rhythm, int count) {
  int start = 1, group = 0;
  for (int length : rhythm.grouping) {
    if (count < start + length) return group;
    start += length;
    ++group;
  }
  return 0;
}

std::vector<int> chordFor(const PaloRhythm& rhythm, int count, int transpose) {
  const int groups = std::max<int>(1, int(rhythm.grouping.size()));
  const int step = groups == 1 ? 0 : (groupOf(rhythm, count) * 3 + (groups - 1) / 2) / (groups - 1);
  std::vector<int> notes = kCadence[std::size_t(step)];
  for (int& n : notes) n += transpose;
  return notes;
}

}  // namespace

void addGuitarPart(Track& track, const DanceClip& clip, std::int64_t musicFrames, Rng& rng) {
  const int transpose = variantTranspose(clip.variant);
  // Each take picks its arpeggios in its own order.
  const bool thumbOnEveryGroup = clip.variant % 2 == 0;
  for (long i = 0;; ++i) {
    const std::int64_t at = beatFrame(clip.bpm, i);
    if (at >= musicFrames) break;
    const std::int64_t offbeat = (at + beatFrame(clip.bpm, i + 1)) / 2;
    const int count = clip.rhythm.countAt(1, i);
    const std::vector<int> chord = chordFor(clip.rhythm, count, transpose);
    const std::span<const int> treble = std::span(chord).last(3);
    const long compas = i / clip.rhythm.beats;

    if (clip.rhythm.isAccent(count)) {
      const bool rasgueo = count == clip.rhythm.beats && compas % 4 == 3;
      const int strokes = rasgueo ? 4 : 1;
      for (int s = 0; s < strokes; ++s) {
        const std::int64_t stroke = at + (offbeat - at) * s / 2;
        const Strum how{.spreadMs = rasgueo ? 4.0 : 11.0, .down = s % 2 == 0, .gain = 1.0f, .brightness = 0.75};
        strum(track, chord, stroke, how, rng);
      }
      if (!rasgueo) strum(track, treble, offbeat, {.spreadMs = 8.0, .down = false, .gain = 0.35f}, rng);
    } else if (clip.rhythm.startsGroup(count) || (thumbOnEveryGroup && count % 2 == 1)) {
      track.add(pluck(midiToHz(chord.front()), 2.5, 0.5, rng), at, 0.4f);
      track.add(pluck(midiToHz(treble[rng.next() % 3]), 1.8, 0.6, rng), offbeat, 0.22f);
    } else {
      track.add(pluck(midiToHz(treble[rng.next() % 3]), 1.8, 0.6, rng), at, 0.25f);
      track.add(pluck(midiToHz(treble[rng.next() % 3]), 1.8, 0.6, rng), offbeat, 0.2f);
    }
  }
}

}  // namespace assetgen
