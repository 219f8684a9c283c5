/*
 * Drives the speed fader by touch and checks what it does to the sound. The first test covers the
 * plain mapping from a press on the track to a knob position; the others run the app on its main
 * screen. Pressing the track or the knob silences the channel in danceList.canal[1], and a release
 * over the knob starts a new one only while the stop button shows. A start takes 500 ms, so the
 * tests wait past that time and compare channel pointers to tell a restart from silence.
 */
#include <gtest/gtest.h>

#include <memory>

#include "loopplayer/fader_knob.h"
#include "player_fakes.h"

namespace velzora {
namespace {

TEST(TrackTap, PutsTheKnobByTheStageXOfThePress) {
  struct TapCase {
    double stageX;
    double knobX;
  };
  // Three stage units make one knob unit. The cases at 61 and 149 also take off 10, while those
  // from 150 to 420 do not, so the knob jumps from about 39.7 to 50 between 149 and 150. At 60 and
  // 421 it sits at its ends, 0 and 150.
  const TapCase cases[] = {{0, 0},        {60, 0},   {61, 61.0 / 3 - 10}, {149, 149.0 / 3 - 10},
                           {150, 50},     {300, 100}, {420, 140},         {421, 150},
                           {600, 150}};
  for (const auto& c : cases) EXPECT_NEAR(knobXForTrackTap(c.stageX), c.knobX, 1e-9) << "stage x " << c.stageX;
}

struct FaderFixture : ::testing::Test {
  void SetUp() override {
    driver = player_test::makeDriver();
    app = &player_test::startOnMainScreen(*driver);
    app->loopPlayer.fader1->setVisible(true);
    // Keep the fader above whatever else the screen shows.
    auto& stage = driver->platform().stage.root();
    // The taps below go by stage position, so anything lying over the fader would take them
    // instead.
    stage.setChildIndex(app->loopPlayer.fader1, stage.numChildren());
    driver->runFrames(1);
  }
  plat::Point onTrack(double stageX) const {
    // The height is read from the track as laid out, 5 units below its top edge, so a test only
    // has to choose the x.
    return {stageX, app->loopPlayer.fader1->botonspeed->globalContentRect().y + 5};
  }
  plat::Point knobCentre() const {
    const plat::Rect r = app->loopPlayer.fader1->slider->globalContentRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  std::unique_ptr<plat::TestDriver> driver;
  AppRoot* app = nullptr;
};

TEST_F(FaderFixture, ATapOnTheTrackMovesTheKnobAndSilencesWithoutRestarting) {
  // A hidden play button with a visible stop button is what the fader takes as playing.
  app->compasPlayer.movieplay->setVisible(false);
  app->compasPlayer.moviestop->setVisible(true);
  app->loopPlayer.playy();
  // 600 ms is past the 500 ms start, so the new channel is already in place and sounding.
  driver->runMs(600);
  const auto playing = app->danceList.canal[1];
  ASSERT_TRUE(playing->playing());

  driver->tapAt(onTrack(300));
  EXPECT_DOUBLE_EQ(app->loopPlayer.fader1->slider->x(), 100);
  EXPECT_FALSE(playing->playing());
  // A restart would need 500 ms, so after 1000 ms the same pointer shows that none was under way.
  driver->runMs(1000);
  EXPECT_EQ(app->danceList.canal[1], playing) << "nothing restarts";
  EXPECT_TRUE(app->compasPlayer.moviestop->visible());
  EXPECT_EQ(app->loopPlayer.fader1->slider->buttonflag, 0);
}

TEST_F(FaderFixture, TheKnobKeepsItsGrabPointUnderTheFingerAndStaysWithin0To150) {
  auto* knob = app->loopPlayer.fader1->slider;
  knob->setX(30);
  // The knob is moved by hand, so a frame runs before its place on the stage is read.
  driver->runFrames(1);
  const plat::Point grab = knobCentre();
  driver->pressAt(grab);
  EXPECT_EQ(knob->buttonflag, 1);
  EXPECT_EQ(app->loopPlayer.fader1->presstageamplitude1, 1);
  // extra is the distance from the knob's x to the finger at the press; keeping it stops the knob
  // from jumping to the finger.
  EXPECT_NEAR(app->loopPlayer.fader1->extra, app->loopPlayer.fader1->mouseX() - 30, 1e-9);

  driver->moveTo({grab.x + 90, grab.y});  // 30 in fader units
  driver->runFrames(1);
  EXPECT_NEAR(knob->x(), 60, 1e-9);
  // 900 stage units would put the knob at 30 + 300 = 330, so the upper limit of 150 takes hold.
  driver->moveTo({grab.x + 900, grab.y});
  driver->runFrames(1);
  EXPECT_DOUBLE_EQ(knob->x(), 150);
  driver->moveTo({grab.x - 900, grab.y});
  driver->runFrames(1);
  EXPECT_DOUBLE_EQ(knob->x(), 0);

  // Released away from the knob: the drag ends, nothing restarts.
  driver->releaseAt({5, grab.y - 300});
  EXPECT_EQ(knob->buttonflag, 0);
  EXPECT_EQ(app->loopPlayer.fader1->presstageamplitude1, 0);
  // A finger that moves after the release must no longer carry the knob along.
  driver->moveTo({grab.x, grab.y});
  driver->runFrames(1);
  EXPECT_DOUBLE_EQ(knob->x(), 0);
}

TEST_F(FaderFixture, PressingTheKnobSilencesAndAReleaseOverItRestartsOnlyWhilePlaying) {
  app->compasPlayer.movieplay->setVisible(false);
  app->compasPlayer.moviestop->setVisible(true);
  app->loopPlayer.playy();
  driver->runMs(600);
  const auto first = app->danceList.canal[1];

  driver->pressAt(knobCentre());
  EXPECT_FALSE(first->playing());
  driver->releaseAt(knobCentre());
  EXPECT_EQ(app->loopPlayer.fader1->slider->buttonflag, 0);
  // 499 ms after the release the old channel is still in place; the next 10 ms cross the 500 ms
  // mark where the new one replaces it.
  driver->runMs(499);
  EXPECT_EQ(app->danceList.canal[1], first);
  driver->runMs(10);
  EXPECT_NE(app->danceList.canal[1], first);
  EXPECT_TRUE(app->danceList.canal[1]->playing());

  // Stopped: the release changes nothing but the drag.
  app->compasPlayer.movieplay->setVisible(true);
  app->compasPlayer.moviestop->setVisible(false);
  const auto second = app->danceList.canal[1];
  driver->tapAt(knobCentre());
  driver->runMs(1000);
  EXPECT_EQ(app->danceList.canal[1], second);
  EXPECT_FALSE(app->compasPlayer.moviestop->visible());
}

TEST_F(FaderFixture, APressOnTheKnobWithdrawsAPendingStart) {
  const auto before = app->danceList.canal[1];
  app->loopPlayer.playy();
  driver->runMs(100);
  // At 100 ms no step of the start has run yet, and the press has to withdraw them all.
  driver->pressAt(knobCentre());
  driver->runMs(1000);
  EXPECT_EQ(app->danceList.canal[1], before);
}

TEST_F(FaderFixture, ShadesTheTrackByTheKnobAndWritesTheTempos) {
  struct ShadeCase {
    double knobX;
    plat::Clip* FaderVelocidad_83::*shown;
  };
  // The limits belong to the outer shapes: 20 still shows sombrasliderder2 and 130 already shows
  // sombrasliderizq2. Each entry names the one shape that may be visible.
  const ShadeCase cases[] = {{0, &FaderVelocidad_83::sombrasliderder2},  {20, &FaderVelocidad_83::sombrasliderder2},
                             {20.5, &FaderVelocidad_83::sombraslider2},  {129.9, &FaderVelocidad_83::sombraslider2},
                             {130, &FaderVelocidad_83::sombrasliderizq2}, {150, &FaderVelocidad_83::sombrasliderizq2}};
  FaderVelocidad_83& fader = *app->loopPlayer.fader1;
  for (const auto& c : cases) {
    fader.slider->setX(c.knobX);
    driver->runFrames(1);
    for (auto shape : {&FaderVelocidad_83::sombraslider2, &FaderVelocidad_83::sombrasliderder2,
                       &FaderVelocidad_83::sombrasliderizq2})
      EXPECT_EQ((fader.*shape)->visible(), shape == c.shown) << "knob " << c.knobX << ", " << (fader.*shape)->name();
    // The visible shape follows the knob 20 units to its left, so at knob 0 it sits at -20.
    EXPECT_DOUBLE_EQ((fader.*c.shown)->x(), c.knobX - 20);
  }

  app->loopPlayer.velocidadminima = 60;
  app->loopPlayer.velocidadmaxima = 260;
  driver->runFrames(2);
  EXPECT_EQ(fader.minima->text(), "60");
  EXPECT_EQ(fader.maxima->text(), "260");
  EXPECT_EQ(fader.displayvelocidad->text(), std::to_string(app->loopPlayer.velocidadactual));
}

}  // namespace
}  // namespace velzora
