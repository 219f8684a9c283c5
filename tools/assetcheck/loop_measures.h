#pragma once
// What a teacher listens for in one loop, measured from its decoded audio.

#include <string>
#include <vector>

#include "drift.h"
#include "key_measure.h"
#include "recipe.h"

namespace assetcheck {

struct LoopMeasure {
  std::string name;
  assetgen::RhythmLoop loop;
  bool wholeLength = false;      // exactly the frames its tempo gives
  double tempoError = 0;         // the tempo it repeats at against the table's, a share
  bool hasAccents = false;
  double accentMarginDb = 0;     // quietest accented count over the loudest plain one
  double accentMarginADb = 0;    // the same, A-weighted
  double worstOffTickMs = 0;     // the count stroke farthest from its clock tick
  double meanOffTickMs = 0;      // where the count strokes land against their ticks, on average
  double spreadMs = 0;           // how far they scatter round that: the standard deviation
  // The same from the onsets heard in the whole loop without its clock, and
  // the share of count strokes a heard onset lies near (a soft muted bass
  // under a ringing one may pass unheard).
  double heardMeanMs = 0, heardSpreadMs = 0, heardShare = 0;
  double strokeLikeness = 0;     // the most alike two successive strokes sound: their correlation, 1 the same
  // Per pulse from written count 1, a space between counts: 'A' within 3 dB
  // of the loudest stroke, 'x' struck, '.' not.
  std::string strokePattern;
  double wrapJump = 0;           // the step across the wrap over the largest step beside it
  double centreHz = 0;           // where its sound's power lies: the RMS frequency
  std::vector<float> profile;    // how hard strokes land per sixth of a count, dB, low band then high band
  KeyMeasure key;                // of a loop with a guitar
  double lufs = 0;               // integrated loudness round the loop, BS.1770
  double truePeak = 0;           // linear
  Drift drift;
};

LoopMeasure measureLoop(const std::string& name, const assetgen::RhythmLoop& loop, const std::vector<float>& pcm);

// How many pulses two loops strike otherwise ('A', 'x' or '.'); negative
// when their patterns have other lengths.
int strokesApart(const LoopMeasure& a, const LoopMeasure& b);

// How far two loops' rhythms lie apart: the RMS of their profiles'
// difference in dB, over the slots where either sounds. Negative when the
// two cannot be laid over each other (another number of slots).
double rhythmDistanceDb(const LoopMeasure& a, const LoopMeasure& b);

}  // namespace assetcheck
