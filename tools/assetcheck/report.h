#pragma once
// Judges the measures against what the palos need and prints them, a row
// per palo and per kind of dance clip. Returns how many assets fail.

#include <vector>

#include "clip_measures.h"
#include "karaoke_measures.h"
#include "loop_measures.h"

namespace assetcheck {

// Two palos' rhythms closer than this sound like one; a pattern strikes at
// least kDistinctPulses pulses otherwise than each of its panel's.
inline constexpr double kDistinctDb = 3.0;
inline constexpr int kDistinctPulses = 2;
inline constexpr double kAccentDb = 3.0;
// Hands: no stroke further than kOffTickMs from its tick, their mean within
// kMeanOffTickMs of the ticks and their scatter round it a player's; the
// onsets heard without the clock agree with those found at the ticks and
// find nearly all the strokes; no
// two successive strokes alike past kStrokeLikeness.
inline constexpr double kOffTickMs = 15.0;
inline constexpr double kMeanOffTickMs = 2.0;
inline constexpr double kLeastSpreadMs = 2.0;
inline constexpr double kMostSpreadMs = 8.0;
inline constexpr double kOnsetAgreementMs = 1.0;
inline constexpr double kHeardShare = 0.9;
inline constexpr double kStrokeLikeness = 0.9;
inline constexpr double kTempoShare = 0.001;
inline constexpr double kWrapSteps = 3.0;  // the wrap's step against the largest step beside it
inline constexpr double kCompasSlack = 0.1;
// A take's own key may fit its chroma this much worse than the best key, as
// a Phrygian line sung alone comes close to the minor key of its tonic.
inline constexpr double kKeySlack = 0.1;
// Loudness, LU: the loops of one instrument within this of their middle, the
// instruments' middles (the muted palmas sordas aside) within kInstrumentsLu
// of each other; the dance clips of one kind within kClipLu of their middle,
// the kinds' middles within kKindsLu of each other.
inline constexpr double kLoopLu = 1.5;
inline constexpr double kInstrumentsLu = 3.0;
inline constexpr double kClipLu = 1.5;
inline constexpr double kKindsLu = 2.0;
// Karaoke: the cante's syllables start within this of their beats, its
// breath is this far under its singing, and no stem's first milliseconds
// reach the opening peak.
inline constexpr double kSyllableOnsetMs = 20.0;
inline constexpr double kBreathDb = -30.0;
inline constexpr double kOpeningPeak = 1e-3;
// A subida rises at least this share from its first compás to its last, and
// its first beats lie within kSubidaStart of its level's tempo.
inline constexpr double kSubidaRise = 0.10;
inline constexpr double kSubidaStart = 0.08;
// A take's mean stays this near zero, and no half second's strays past
// kHalfSecondDrift (a footwork golpe's thump is a few hundredths of a
// second of real sound, no drift).
inline constexpr double kDrift = 2e-3;
inline constexpr double kHalfSecondDrift = 5e-3;
// Knuckles on wood knock low; above this they tick.
inline constexpr double kKnockCentreHz = 2000.0;

// `each`: a line per loop and per clip too.
int report(const std::vector<LoopMeasure>& loops, const std::vector<ClipMeasure>& clips,
           const std::vector<KaraokeMeasure>& stems, bool each = false);

}  // namespace assetcheck
