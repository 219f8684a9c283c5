#include <cmath>

#include "clip_parts.h"
#include "percussion.h"
#include "render.h"
#include "sample_rate.h"
#include "track.h"

namespace assetgen {
namespace {

// Hands are never exactly on the grid.
std::int64_t humanised(std::int64_t frame, Rng& rng) {
  return frame + std::llround(rng.around(0.0, 1.5) * kSampleRate / 1000.0);
}

void playBeat(Track& track, Instrument instrument, bool accented, std::int64_t at, Rng& rng) {
  switch (instrument) {
    case Instrument::Metronome:
      track.add(metronomeClick(accented), at);
      break;
    case Instrument::Palmas:
    case Instrument::GuitarYPalmas:
      track.add(palma(rng), humanised(at, rng), accented ? 1.0f : 0.4f);
      break;
    case Instrument::PalmasSordas:
      track.add(palmaSorda(rng), humanised(at, rng), accented ? 1.0f : 0.45f);
      break;
    case Instrument::Cajon:
      if (accented)
        track.add(cajonBass(rng), humanised(at, rng), 1.0f);
      else
        track.add(cajonTone(rng), humanised(at, rng), 0.35f);
      break;
    case Instrument::PalmasYCajon:
      track.add(palma(rng), humanised(at, rng), accented ? 0.8f : 0.4f);
      if (accented) track.add(cajonBass(rng), humanised(at, rng), 1.0f);
      break;
    case Instrument::Nudillos:
      track.add(nudillo(rng), humanised(at, rng), accented ? 1.0f : 0.4f);
      break;
  }
}

// The soft strokes between the counts; claps and clicks keep to the counts.
void playOffbeat(Track& track, Instrument instrument, std::int64_t at, Rng& rng) {
  switch (instrument) {
    case Instrument::Cajon:
    case Instrument::PalmasYCajon:
      track.add(cajonTone(rng), humanised(at, rng), 0.12f);
      break;
    case Instrument::Nudillos:
      track.add(nudillo(rng), humanised(at, rng), 0.15f);
      break;
    case Instrument::Metronome:
    case Instrument::Palmas:
    case Instrument::PalmasSordas:
    case Instrument::GuitarYPalmas:
      break;
  }
}

}  // namespace

std::vector<float> renderLoop(const RhythmLoop& loop, std::uint64_t seed) {
  Rng rng(seed);
  Track track(frameCount(loop), true);
  const long beats = long(loop.rhythm.beats) * loop.compases;
  const int pulses = std::max(1, loop.rhythm.subdivision);
  for (long i = 0; i < beats; ++i) {
    const bool accented = loop.rhythm.isAccent(loop.rhythm.countAt(loop.openingCount, i));
    const std::int64_t at = countFrame(loop, i);
    const std::int64_t next = countFrame(loop, i + 1);
    playBeat(track, loop.instrument, accented, at, rng);
    for (int p = 1; p < pulses; ++p) playOffbeat(track, loop.instrument, at + (next - at) * p / pulses, rng);
  }
  if (loop.instrument == Instrument::GuitarYPalmas) {
    // The guitar counts from the loop's first beat; its ringing wraps into the start.
    const DanceClip guitar{TrackKind::Guitarra, loop.rhythm, 0, 0, loop.bpm, 0};
    addGuitarPart(track, guitar, track.frames(), rng);
  }
  // Muted claps stay the quiet instrument they are; the knuckles' sharp
  // attack overshoots in the encoder more than the rest.
  const float peak = loop.instrument == Instrument::PalmasSordas ? kPeak * 0.6f
                     : loop.instrument == Instrument::Nudillos   ? kPeak * 0.85f
                                                                 : kPeak;
  track.normalize(peak);
  return track.release();
}

}  // namespace assetgen
