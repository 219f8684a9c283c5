/*
 * Checks the beat grid of dance clips: which clips speed up, how makeSubida shapes such a take,
 * and that a steady take keeps the plain grid of beatFrame.
 */
#include "clip_tempo.h"

#include <gtest/gtest.h>

#include "loop_styles.h"
#include "sample_rate.h"

namespace assetgen {
namespace {

TEST(ClipTempo, OnlyTheClipsTitledSubidaRise) {
  EXPECT_TRUE(isSubida("alco03"));
  EXPECT_TRUE(isSubida("alco06"));
  EXPECT_TRUE(isSubida("algu05"));
  EXPECT_FALSE(isSubida("alco02"));
  EXPECT_FALSE(isSubida("algu04"));
}

// From its level's tempo, faster compás by compás, its last compás ending on its hand-over time.
TEST(ClipTempo, ASubidaStartsAtItsLevelAndLandsOnAWholeCompas) {
  for (int ms : {9793, 6563, 5158}) {
    SCOPED_TRACE(ms);
    DanceClip clip{TrackKind::Compas, loopStyleForCode(1).rhythm, ms, 0, 130};
    makeSubida(clip, 130);
    const double firstBeat = double(clipBeatFrame(clip, 1)) / kSampleRate;
    EXPECT_NEAR(60.0 / firstBeat, 130, 2.0);
    // Counts the beats that fit in the clip, allowing two frames for rounding.
    long beats = 0;
    while (clipBeatFrame(clip, beats + 1) <= std::int64_t(ms * 44.1) + 2) ++beats;
    EXPECT_EQ(beats % 12, 0);
    // Within one millisecond, 44.1 frames, of the hand-over time.
    EXPECT_NEAR(double(clipBeatFrame(clip, beats)), ms * 44.1, 44.1);
    const double first = double(clipBeatFrame(clip, 12)), last = double(clipBeatFrame(clip, beats) - clipBeatFrame(clip, beats - 12));
    EXPECT_LT(last * 1.1, first);
    // No beat may be longer than the one before it; the extra frame covers rounding of beat
    // positions.
    for (long b = 1; b < beats; ++b)
      EXPECT_LE(clipBeatFrame(clip, b + 1) - clipBeatFrame(clip, b), clipBeatFrame(clip, b) - clipBeatFrame(clip, b - 1) + 1);
  }
}

TEST(ClipTempo, ASteadyTakeKeepsItsBeatGrid) {
  const DanceClip clip{TrackKind::Guitarra, loopStyleForCode(1).rhythm, 6000, 0, 120};
  // Six seconds at 120 bpm hold 12 beats, so beat 100 shows the grid running on past the clip's
  // end.
  for (long b : {0L, 1L, 12L, 100L}) EXPECT_EQ(clipBeatFrame(clip, b), beatFrame(120, b));
}

}  // namespace
}  // namespace assetgen
