#include <array>
#include <cmath>
#include <vector>

#include "clip_parts.h"
#include "clip_tempo.h"
#include "guitar.h"
#include "sample_rate.h"

namespace assetgen {
namespace {

// Open first-position voicings in the shapes of E, low string first; the
// key's capo raises them.
const std::array<std::vector<int>, 4> kCadence{{
    // The Andalusian cadence, Am - G - F - E.
    {45, 52, 57, 60, 64},      // Am  x02210
    {43, 47, 50, 55, 59, 67},  // G   320003
    {41, 48, 53, 57, 60, 65},  // F   133211
    {40, 47, 52, 56, 59, 64},  // E   022100
}};
const std::vector<int> kMajorTonic{40, 47, 52, 56, 59, 64};  // E   022100
const std::vector<int> kMinorTonic{40, 47, 52, 55, 59, 64};  // Em  022000
const std::vector<int> kDominant{47, 51, 57, 59, 66};        // B7  x21202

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

// In a major or minor key the compás leaves the tonic on its first accent,
// 3, holds the dominant seventh through the accents of 6 and 8 and comes
// home on 10, where it closes; 11, 12, 1 and 2 stay on the tonic.
bool onDominant(const PaloRhythm& rhythm, int count) {
  const int close = rhythm.beats - 2;
  return count >= 3 && count < close;
}

std::vector<int> chordFor(const PaloRhythm& rhythm, int count, const Key& key) {
  std::vector<int> notes;
  if (key.mode == Mode::Phrygian) {
    const int groups = std::max<int>(1, int(rhythm.grouping.size()));
    const int step = groups == 1 ? 0 : (groupOf(rhythm, count) * 3 + (groups - 1) / 2) / (groups - 1);
    notes = kCadence[std::size_t(step)];
  } else {
    notes = onDominant(rhythm, count) ? kDominant : key.mode == Mode::Major ? kMajorTonic : kMinorTonic;
  }
  for (int& n : notes) n += key.aboveE;
  return notes;
}

// One beat of the accompaniment: a strum on the accents (a rasgueo closing
// every fourth compás), a thumb on the groups, the treble picked between.
struct GuitarBeat {
  int count;
  long compas;
  std::int64_t at, offbeat;
};

void playGuitarBeat(Track& track, const PaloRhythm& rhythm, const GuitarBeat& beat, const Key& key,
                    bool thumbOnEveryGroup, double spreadMs, Rng& rng) {
  const std::vector<int> chord = chordFor(rhythm, beat.count, key);
  const std::span<const int> treble = std::span(chord).last(3);
  const std::int64_t at = beat.at, offbeat = beat.offbeat;
  if (rhythm.isAccent(beat.count)) {
    const bool rasgueo = beat.count == rhythm.beats && beat.compas % 4 == 3;
    const int strokes = rasgueo ? 4 : 1;
    for (int s = 0; s < strokes; ++s) {
      const std::int64_t stroke = at + (offbeat - at) * s / 2;
      const Strum how{.spreadMs = rasgueo ? 4.0 : spreadMs, .down = s % 2 == 0, .gain = 1.0f, .brightness = 0.75};
      strum(track, chord, stroke, how, rng);
    }
    if (!rasgueo) strum(track, treble, offbeat, {.spreadMs = 8.0, .down = false, .gain = 0.35f}, rng);
  } else if (rhythm.startsGroup(beat.count) || (thumbOnEveryGroup && beat.count % 2 == 1)) {
    track.add(pluck(midiToHz(chord.front()), 2.5, 0.5, rng), at, 0.4f);
    track.add(pluck(midiToHz(treble[rng.next() % 3]), 1.8, 0.6, rng), offbeat, 0.22f);
  } else {
    track.add(pluck(midiToHz(treble[rng.next() % 3]), 1.8, 0.6, rng), at, 0.25f);
    track.add(pluck(midiToHz(treble[rng.next() % 3]), 1.8, 0.6, rng), offbeat, 0.2f);
  }
}

}  // namespace

void addGuitarPart(Track& track, const DanceClip& clip, std::int64_t musicFrames, Rng& rng) {
  // Each take picks its arpeggios in its own order.
  const bool thumbOnEveryGroup = clip.variant % 2 == 0;
  for (long i = 0;; ++i) {
    const std::int64_t at = clipBeatFrame(clip, i);
    if (at >= musicFrames) break;
    const GuitarBeat beat{clip.rhythm.countAt(1, i), i / clip.rhythm.beats, at, (at + clipBeatFrame(clip, i + 1)) / 2};
    playGuitarBeat(track, clip.rhythm, beat, clip.key, thumbOnEveryGroup, 11.0, rng);
  }
}

void addLoopGuitarPart(Track& track, const RhythmLoop& loop, std::span<const double> leadMs, Rng& rng) {
  // Counted as the loop's palmas are, from its opening count; a quick strum
  // keeps the chord together on its beat, the first string on it.
  const long counts = long(loop.rhythm.beats) * loop.compases;
  for (long i = 0; i < counts; ++i) {
    const std::int64_t at = countFrame(loop, i) + std::llround(leadMs[std::size_t(i)] * kSampleRate / 1000.0);
    const int count = loop.rhythm.countAt(loop.openingCount, i);
    const long compas = (loop.openingCount - 1 + i) / loop.rhythm.beats;
    playGuitarBeat(track, loop.rhythm, {count, compas, at, (at + countFrame(loop, i + 1)) / 2}, loop.key, true, 5.0,
                   rng);
  }
}

}  // namespace assetgen
