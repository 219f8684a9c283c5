#include <algorithm>
#include <cmath>
#include <string>

#include "clip_parts.h"
#include "envelope.h"
#include "loop_styles.h"
#include "percussion.h"
#include "render.h"
#include "sample_rate.h"
#include "track.h"

namespace assetgen {
namespace {

constexpr double kFramesPerMs = kSampleRate / 1000.0;

float fromDb(double db) { return float(std::pow(10.0, db / 20.0)); }

// Where the lead hands land against the ticks they play: about
// kLeadSpreadMs either side, never more than kLeadReachMs, their mean on the
// grid so the hands never drift from the clock.
constexpr double kLeadSpreadMs = 4.0, kLeadReachMs = 10.0;

std::vector<double> leadTiming(Rng& rng, std::size_t strokes) {
  std::vector<double> ms(strokes);
  double sum = 0, squares = 0;
  for (double& m : ms) sum += m = rng.around(0.0, 1.0) + rng.around(0.0, 1.0);
  const double mean = strokes ? sum / double(strokes) : 0;
  for (double& m : ms) squares += (m - mean) * (m - mean);
  const double spread = strokes ? std::sqrt(squares / double(strokes)) : 0;
  for (double& m : ms) m = std::clamp(spread > 0 ? (m - mean) * kLeadSpreadMs / spread : 0.0, -kLeadReachMs, kLeadReachMs);
  return ms;
}

// The lead hands land where their timing puts this stroke and never quite
// as hard twice; the second palmero comes 5 to 15 ms after them. The cajón
// and each player's knuckles take turns round their takes.
struct Hands {
  Rng& rng;
  double leadMs = 0;
  RoundRobin bass = {}, tone = {}, knock = {}, secondKnock = {};
  std::int64_t lead(std::int64_t at) const { return at + std::llround(leadMs * kFramesPerMs); }
  std::int64_t second(std::int64_t at) const { return lead(at) + std::llround(rng.around(10.0, 5.0) * kFramesPerMs); }
  float varied(float gain) const { return gain * fromDb(rng.around(0.0, 1.0)); }
};

float weightOf(char stroke) {
  switch (stroke) {
    case 'R':
      return 1.0f;
    case 'A':
    case 'S':
      return 0.8f;
    case 'x':
    case 's':
      return 0.27f;
    case 'o':
      return 0.2f;
    default:
      return 0.0f;
  }
}

bool muted(char stroke) { return stroke == 's' || stroke == 'S'; }

// Two palmeros: the lead one claps every stroke but the off-beats, which are
// the second one's; the second doubles the accents and golpes a little late.
void playPalmas(Track& track, char stroke, std::int64_t at, float scale, bool allSordas, Hands& hands) {
  const bool sorda = allSordas || muted(stroke);
  // Cupped hands carry more of their sound below the clap's peak: muted
  // strokes among claras sit lower to weigh the same.
  const float weight = weightOf(stroke) * scale * (sorda && !allSordas ? 0.75f : 1.0f);
  auto clap = [&](double tone) { return sorda ? palmaSorda(hands.rng) : palma(hands.rng, tone); };
  if (stroke == 'o') {
    track.add(clap(0.9), hands.second(at), hands.varied(weight));
    return;
  }
  track.add(clap(1.0), hands.lead(at), hands.varied(weight));
  if (struckAsAccent(stroke)) track.add(clap(0.88), hands.second(at), hands.varied(weight * (stroke == 'R' ? 0.8f : 0.5f)));
}

// The palm's bass carries the weight, the fingers' slap the brightness an
// accent needs to be heard; plain counts are a light slap, muted ones a soft bass.
void playCajon(Track& track, char stroke, std::int64_t at, float scale, Hands& hands) {
  Rng& rng = hands.rng;
  const std::int64_t when = hands.lead(at);
  if (struckAsAccent(stroke)) {
    const float weight = stroke == 'R' ? 1.0f : 0.8f;
    track.add(cajonBass(rng, hands.bass.next(rng)), when, hands.varied(weight * scale));
    track.add(cajonTone(rng, hands.tone.next(rng)), when, hands.varied(0.75f * weight * scale));
  } else if (stroke == 'x') {
    track.add(cajonTone(rng, hands.tone.next(rng)), when, hands.varied(0.3f * scale));
  } else if (stroke == 's') {
    track.add(cajonBass(rng, hands.bass.next(rng)), when, hands.varied(0.25f * scale));
  } else if (stroke == 'o') {
    track.add(cajonTone(rng, hands.tone.next(rng)), when, hands.varied(0.14f * scale));
  }
}

void playStroke(Track& track, Instrument instrument, char stroke, std::int64_t at, Hands& hands) {
  switch (instrument) {
    case Instrument::Metronome:
      track.add(metronomeClick(struckAsAccent(stroke)), at);
      break;
    case Instrument::Palmas:
    case Instrument::GuitarYPalmas:
      playPalmas(track, stroke, at, 1.0f, false, hands);
      break;
    case Instrument::PalmasSordas:
      playPalmas(track, stroke, at, 1.0f, true, hands);
      break;
    case Instrument::Cajon:
      playCajon(track, stroke, at, 1.0f, hands);
      break;
    case Instrument::PalmasYCajon:
      // The cajón answers plain counts with a light touch.
      if (stroke != 'o') playPalmas(track, stroke, at, 0.7f, false, hands);
      playCajon(track, stroke, at, stroke == 'x' || stroke == 's' ? 0.6f : 0.9f, hands);
      break;
    case Instrument::Nudillos:
      track.add(nudillo(hands.rng, hands.knock.next(hands.rng)), hands.lead(at), hands.varied(weightOf(stroke)));
      if (stroke == 'R') track.add(nudillo(hands.rng, hands.secondKnock.next(hands.rng)), hands.second(at), hands.varied(0.5f));
      break;
  }
}

}  // namespace

std::vector<float> renderLoop(const RhythmLoop& loop, std::uint64_t seed) {
  Rng rng(seed);
  Hands hands{rng};
  Track track(frameCount(loop), true);
  const long counts = long(loop.rhythm.beats) * loop.compases;
  const int pulses = std::max(1, loop.rhythm.subdivision);
  const std::string strokes = strokesOfLoop(loop);
  // The strokes the hands play on the counts, and those between, each find
  // their own place round the grid; the metronome keeps it exactly, as it must.
  std::size_t struckOn = 0, struckBetween = 0;
  for (std::size_t k = 0; k < strokes.size(); ++k)
    if (weightOf(strokes[k]) > 0) ++(k % std::size_t(pulses) == 0 ? struckOn : struckBetween);
  const std::vector<double> onBeat = leadTiming(rng, struckOn), between = leadTiming(rng, struckBetween);
  std::size_t nextOn = 0, nextBetween = 0;
  std::vector<double> leadOfCount(std::size_t(counts), 0.0);
  for (long i = 0; i < counts; ++i) {
    // The loop's first count is its opening count; the strokes start on 1.
    const long written = (loop.openingCount - 1 + i) % counts;
    const std::int64_t at = countFrame(loop, i);
    const std::int64_t next = countFrame(loop, i + 1);
    for (int p = 0; p < pulses; ++p) {
      const double share = pulses == 2 && p == 1 ? loop.feel.lilt : double(p) / pulses;
      const std::int64_t when = at + std::llround(double(next - at) * share);
      const char stroke = strokes[std::size_t(written * pulses + p)];
      if (weightOf(stroke) == 0.0f) continue;
      hands.leadMs = p == 0 ? leadOfCount[std::size_t(i)] = onBeat[nextOn++] : between[nextBetween++];
      playStroke(track, loop.instrument, stroke, when, hands);
    }
  }
  if (loop.instrument == Instrument::GuitarYPalmas) {
    Track strings(track.frames(), true);
    // The palmas follow the guitarist's time: the strums land with their counts.
    addLoopGuitarPart(strings, loop, leadOfCount, rng);
    // The guitar accompanies: the palmas' accents stay on top of it.
    strings.normalize(0.25f * peakOf(track.samples()));
    for (std::size_t k = 0; k < strings.samples().size(); ++k) track.samples()[k] += strings.samples()[k];
  }
  removeDrift(track.samples(), true);
  // Muted claps stay the quiet instrument they are.
  levelTo(track.samples(),
          loop.instrument == Instrument::PalmasSordas ? kSordasLevel
          : loop.instrument == Instrument::Nudillos   ? kNudillosLevel
                                                      : kLoopLevel,
          true);
  return track.release();
}

}  // namespace assetgen
