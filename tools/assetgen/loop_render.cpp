#include <cmath>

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

void playBeat(Track& track, Instrument instrument, bool accented, std::int64_t at, std::int64_t offbeat, Rng& rng) {
  switch (instrument) {
    case Instrument::Metronome:
      track.add(metronomeClick(accented), at);
      break;
    case Instrument::Palmas:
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
      track.add(cajonTone(rng), humanised(offbeat, rng), 0.12f);
      break;
    case Instrument::PalmasYCajon:
      track.add(palma(rng), humanised(at, rng), accented ? 0.8f : 0.4f);
      if (accented) track.add(cajonBass(rng), humanised(at, rng), 1.0f);
      track.add(cajonTone(rng), humanised(offbeat, rng), 0.12f);
      break;
    case Instrument::Nudillos:
      track.add(nudillo(rng), humanised(at, rng), accented ? 1.0f : 0.4f);
      track.add(nudillo(rng), humanised(offbeat, rng), 0.15f);
      break;
  }
}

}  // namespace

std::vector<float> renderLoop(const RhythmLoop& loop, std::uint64_t seed) {
  Rng rng(seed);
  Track track(frameCount(loop), true);
  const long beats = long(loop.rhythm.beats) * loop.compases;
  for (long i = 0; i < beats; ++i) {
    const bool accented = loop.rhythm.isAccent(loop.rhythm.countAt(loop.openingCount, i));
    const std::int64_t at = beatFrame(loop.bpm, i);
    const std::int64_t offbeat = (at + beatFrame(loop.bpm, i + 1)) / 2;
    playBeat(track, loop.instrument, accented, at, offbeat, rng);
  }
  // Muted claps stay the quiet instrument they are.
  track.normalize(loop.instrument == Instrument::PalmasSordas ? kPeak * 0.6f : kPeak);
  return track.release();
}

}  // namespace assetgen
