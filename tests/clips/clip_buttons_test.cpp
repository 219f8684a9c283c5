/*
 * Checks the tempo and guitar buttons through real taps: what each does to the catalogue's setting
 * and to its own frame, and that a tap stops sounding audio but leaves filled slots alone until
 * acomodaraudios runs again. Each test starts after a tap on botonalegrias, at tempo 1 with the
 * guitar on.
 */
#include <gtest/gtest.h>

#include "clip_test_app.h"

namespace velzora {
namespace {

using clips_testing::ClipApp;

class ClipButtons : public ::testing::Test {
 protected:
  ClipButtons() { t.driver.tap("homemovieclip/botonalegrias"); }
  void tapTempo() { t.driver.tap("botonspeed/botonspeed"); }
  void tapGuitar() { t.driver.tap("botonguitarra/butonsilenciarguitarspeed"); }
  ClipApp t;
  // Bound to t's app, so t has to be declared first.
  AppRoot& app = t.app();
};

TEST_F(ClipButtons, TempoStepsThroughThreeLevelsShowingEachOnItsFrame) {
  ASSERT_TRUE(app.clipCatalogue.botonspeed->visible());
  EXPECT_EQ(app.clipCatalogue.botonspeed->currentFrame(), 1);
  // Starting from 1, the fourth tap shows that level 3 wraps to 1 and the cycle goes on.
  for (int expected : {2, 3, 1, 2}) {
    tapTempo();
    EXPECT_EQ(app.clipCatalogue.tempo, expected);
    EXPECT_EQ(app.clipCatalogue.botonspeed->currentFrame(), expected);
  }
}

TEST_F(ClipButtons, GuitarSwitchesOffAndBackOn) {
  EXPECT_EQ(app.clipCatalogue.botonguitarra->currentFrame(), 1);
  tapGuitar();
  // The setting and the frame number run opposite ways: 1 is drawn on frame 1, 0 on frame 2.
  EXPECT_EQ(app.clipCatalogue.guitar, 0);
  EXPECT_EQ(app.clipCatalogue.botonguitarra->currentFrame(), 2);
  tapGuitar();
  EXPECT_EQ(app.clipCatalogue.guitar, 1);
  EXPECT_EQ(app.clipCatalogue.botonguitarra->currentFrame(), 1);
}

TEST_F(ClipButtons, ATapSilencesWhatPlaysAndTheNextPlayTakesTheNewSetting) {
  t.fill(1, "alca01");
  t.fill(2, "algu04");
  app.danceList.acomodaraudios();
  const auto slot1 = app.danceList._mp3_[1];
  auto preview = app.platform.audio.asset("LDalca02130")->play();
  ASSERT_TRUE(preview->playing());
  tapTempo();
  EXPECT_FALSE(preview->playing());
  // Started afresh, since the tempo tap has already stopped the first one.
  preview = app.platform.audio.asset("LDalca02130")->play();
  tapGuitar();
  EXPECT_FALSE(preview->playing());

  // No slot changes until the next play resolves it.
  EXPECT_EQ(app.danceList._mp3_[1], slot1);
  EXPECT_EQ(app.danceList.cambiodeaudio[1], 60923);
  EXPECT_EQ(app.danceList.audioinfo[1], "alca01");
  app.shell.isOnline = true;
  app.danceList.acomodaraudios();
  // Both taps show here: tempo 2 gives "145" and the silenced guitar adds "no". The guitar clip in
  // slot 2 changes only with the tempo.
  EXPECT_EQ(t.sourceOf(1), std::string(clips_testing::kAudioHost) + "/MP3/145ca01no.mp3");
  EXPECT_EQ(t.sourceOf(2), std::string(clips_testing::kAudioHost) + "/MP3/algu04145.mp3");
  EXPECT_EQ(app.danceList.cambiodeaudio[2], 4965);
}

}  // namespace
}  // namespace velzora
