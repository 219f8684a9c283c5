// The volume fader: its knob's level on the dance list's channels, heard.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "dance_test_app.h"

namespace velzora {
namespace {

using dance_testing::ClickDance;
using dance_testing::DanceApp;

// Absolute peak of the samples, so negative swings count too; an empty vector gives 0, the same
// result as silence.
float loudest(const std::vector<float>& samples) {
  float peak = 0;
  for (float v : samples) peak = std::max(peak, std::abs(v));
  return peak;
}

// Up to 100 the volume is knob / 100. From 100 to 105 it stays at 1, which gives full level some
// slack. Beyond that the expected values follow 1 + (knob - 100) / 16, with the knob rounded to a
// whole step: 105.5 counts as 106, giving 1 + 6 / 16 = 1.375. The text is the percentage with its
// fraction cut off, so 137.5 reads "137".
TEST(VolumeFader, TheKnobsLevelSetsEveryChannelsVolumeAndItsText) {
  ClickDance t;
  AppRoot& app = t.app();
  t.driver.runMs(100);  // past the stop's hold
  struct Case {
    double knob;
    double volume;
    const char* text;
  };
  for (const Case& c : {Case{0, 0, "0"}, Case{50, 0.5, "50"}, Case{100, 1, "100"}, Case{100.4, 1, "100"},
                        Case{103, 1, "100"}, Case{105, 1, "100"}, Case{105.5, 1.375, "137"}, Case{106, 1.375, "137"},
                        Case{120, 2.25, "225"}, Case{140, 3.5, "350"}, Case{160, 4.75, "475"}, Case{180, 6, "600"}}) {
    SCOPED_TRACE(c.knob);
    // The knob is placed directly, without a touch; the frame that follows lets the fader pick up
    // the new position before the checks.
    app.danceList.fader2->slider->setX(c.knob);
    t.driver.runFrames(1);
    for (int slot = 1; slot <= 20; ++slot)
      EXPECT_DOUBLE_EQ(app.danceList.canal[std::size_t(slot)]->volumeTransform().volume, c.volume);
    EXPECT_EQ(app.danceList.fader2->level->displayvelocidad->text(), c.text);
    // The booster is checked only past 100, where a level above 1 can be due.
    if (c.knob > 100) {
      EXPECT_DOUBLE_EQ(app.danceList.volumeBooster.volume, c.volume);
    }
  }
}

// Up to 90 the knob goes exactly where the finger lands. Further right it snaps to 100, 120, 140,
// 160 or 180, and each boundary is tried from both sides: 124 still gives 100, while 125 gives
// 120.
TEST(VolumeFader, ATapOnTheTrackPutsTheKnobAtItsStep) {
  ClickDance t;
  AppRoot& app = t.app();
  app.danceList.fader2->setVisible(true);
  const double y = app.danceList.fader2->botonvolumen->globalBounds().y + 5;
  struct Case {
    double c, knob;
  };
  for (const Case& c : {Case{10, 0}, Case{10.5, 10.5}, Case{90, 90}, Case{91, 100}, Case{124, 100}, Case{125, 120},
                        Case{140, 120}, Case{141, 140}, Case{160, 140}, Case{161, 160}, Case{180, 160},
                        Case{181, 180}}) {
    SCOPED_TRACE(c.c);
    // A tap that landed on the knob would test the knob and not the track, so it is parked at the
    // far end: at 180 for taps left of 90, otherwise at 0.
    app.danceList.fader2->slider->setX(c.c < 90 ? 180 : 0);  // the knob out of the finger's way
    t.driver.tapAt({FaderVolumen_208::kTrackStageX + c.c, y});
    EXPECT_DOUBLE_EQ(app.danceList.fader2->slider->x(), c.knob);
    EXPECT_NE(app.danceList.fader2->slider->buttonflag, 1) << "a tap starts no drag";
  }
}

// The drag is relative to the press: from the resting x of 100, a move of 30 gives 130. Moves of
// 400 either way run past the ends and must be clamped to 180 and 0.
TEST(VolumeFader, TheKnobIsDraggedWithinZeroTo180AndAnyReleaseEndsTheDrag) {
  ClickDance t;
  AppRoot& app = t.app();
  app.danceList.fader2->setVisible(true);
  const plat::Point knob = t.driver.centreOf("fader2/slider");
  t.driver.releaseAt({20, 20});  // no drag under way: nothing changes
  EXPECT_DOUBLE_EQ(app.danceList.fader2->slider->x(), 100);
  t.driver.pressAt(knob);
  t.driver.moveTo({knob.x + 30, knob.y});
  t.driver.runFrames(1);
  EXPECT_DOUBLE_EQ(app.danceList.fader2->slider->x(), 130);
  t.driver.moveTo({knob.x + 400, knob.y});
  t.driver.runFrames(1);
  EXPECT_DOUBLE_EQ(app.danceList.fader2->slider->x(), 180);
  t.driver.moveTo({knob.x - 400, knob.y});
  t.driver.runFrames(1);
  EXPECT_DOUBLE_EQ(app.danceList.fader2->slider->x(), 0);
  // The finger is lifted far from the knob, and the drag must end all the same. If it did not, the
  // next move, back to the starting point, would carry the knob away from 0.
  t.driver.releaseAt({20, 20});
  t.driver.moveTo({knob.x, knob.y});
  t.driver.runFrames(1);
  EXPECT_DOUBLE_EQ(app.danceList.fader2->slider->x(), 0);
}

TEST(VolumeFader, TheLevelIsHeardAndTheStopsFiftyMsLeaveTheChannelsAlone) {
  ClickDance t;
  AppRoot& app = t.app();
  t.add("sogu21");
  t.add("sogu22");
  app.danceList.fader2->slider->setX(50);
  t.driver.runFrames(1);
  double from = t.driver.nowMs();
  t.driver.press("botonplay");
  t.driver.runMs(300);
  // Half volume giving 0.45 means the click peaks at about 0.9 when unscaled.
  EXPECT_NEAR(loudest(t.driver.heard(from, t.driver.nowMs())), 0.45, 0.01) << "the click at half volume";
  app.danceList.fader2->slider->setX(0);
  t.driver.runMs(3588);
  // The window opens 50 ms after the knob went to 0, so sound from before the change stays out of
  // it. It reaches past the start of slot 2, whose click would show up if a new slot began at full
  // volume.
  from = t.driver.nowMs() - 3588 + 50;
  EXPECT_EQ(loudest(t.driver.heard(from, t.driver.nowMs())), 0) << "slot 2 starts at the fader's level";

  app.danceList.fader2->slider->setX(100);
  t.driver.runFrames(1);
  app.danceList.finreproduccion();
  // At 30 ms the stop still holds the channels at 0 although the fader reads 100; at 80 ms the
  // hold is over and the fader's level is back on all twenty.
  t.driver.runMs(30);
  EXPECT_EQ(app.danceList.fader2->level->displayvelocidad->text(), "100");
  for (int slot = 1; slot <= 20; ++slot) EXPECT_EQ(app.danceList.canal[std::size_t(slot)]->volumeTransform().volume, 0);
  t.driver.runMs(50);
  for (int slot = 1; slot <= 20; ++slot) EXPECT_EQ(app.danceList.canal[std::size_t(slot)]->volumeTransform().volume, 1);
}

TEST(VolumeFader, TheCompasPlayerIsHeardAgainAfterAVisitToTheDanceBuilder) {
  DanceApp t;  // in Soleá's dance builder, whose entry stopped the dance list
  t.driver.back();
  t.driver.tap("homemovieclip/botonvelzora");
  t.driver.runFrames(2);
  t.driver.tap("botonsolea");
  t.driver.runFrames(2);
  t.driver.tap("movieplay/botonplay");
  // The first second is left out, so the peak is taken from playback already under way.
  t.driver.runMs(1000);
  const double from = t.driver.nowMs();
  t.driver.runMs(3000);
  EXPECT_GT(loudest(t.driver.heard(from, t.driver.nowMs())), 0.05);
}

}  // namespace
}  // namespace velzora
