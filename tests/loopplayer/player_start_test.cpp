/*
 * Times the delayed start that playy sets going. Counted from the call, the speed is taken at 200
 * ms, all sound is stopped at 499 ms and the new channel starts at 500 ms with the sample held at
 * that moment. Each call runs its own sequence, so two calls overlap unless cancelPendingStart
 * withdraws them. Simulated time makes each step exact to the millisecond.
 */
#include <gtest/gtest.h>

#include <memory>

#include "player_fakes.h"

namespace velzora {
namespace {

using player_test::NumberedLoop;

// A compás player holding a loop recorded at 140 bpm, with the fader fixed
// at `tempo` whatever its knob says.
AppRoot& readyAt(plat::TestDriver& driver, int tempo) {
  AppRoot& app = player_test::startOnMainScreen(driver);
  app.loopPlayer._mp3 = std::make_shared<NumberedLoop>(44100);
  app.loopPlayer.velocidadinicial = 140;
  // With equal ends the fader can give only this tempo, so the speed becomes tempo / 140.
  app.loopPlayer.velocidadminima = tempo;
  app.loopPlayer.velocidadmaxima = tempo;
  return app;
}

TEST(Playy, CallsTheSpeedAt200AndStartsAt500WithTheLoopLengthOfThatMoment) {
  auto driver = player_test::makeDriver();
  AppRoot& app = readyAt(*driver, 150);
  const auto idle = app.danceList.canal[1];
  app.loopPlayer.playy();
  driver->runMs(100);
  // Changed after the call but before 200 ms, so this tempo counts: 175 / 140 = 1.25.
  app.loopPlayer.velocidadminima = app.loopPlayer.velocidadmaxima = 175;
  driver->runMs(99);
  EXPECT_DOUBLE_EQ(app.loopPlayer._playbackSpeed, 1) << "not before 200 ms";
  driver->runMs(1);
  EXPECT_DOUBLE_EQ(app.loopPlayer._playbackSpeed, 175.0 / 140.0);

  // The speed step is over, so 120 no longer counts, but the start has yet to read the sample, so
  // the length of 22050 does.
  app.loopPlayer.velocidadminima = app.loopPlayer.velocidadmaxima = 120;
  app.loopPlayer._mp3 = std::make_shared<NumberedLoop>(22050);
  driver->runMs(299);
  EXPECT_EQ(app.danceList.canal[1], idle);
  EXPECT_EQ(app.loopPlayer._dynamicSound1, nullptr);
  driver->runMs(1);
  ASSERT_NE(app.danceList.canal[1], idle);
  EXPECT_TRUE(app.danceList.canal[1]->playing());
  EXPECT_DOUBLE_EQ(app.loopPlayer._playbackSpeed, 175.0 / 140.0) << "the speed stays as taken at 200 ms";
  EXPECT_EQ(app.loopPlayer._numSamples1, 22050);
  EXPECT_EQ(app.loopPlayer.BYTES_PER_CALLBACK, 8192);
  EXPECT_NE(app.loopPlayer._dynamicSound1, nullptr);
}

TEST(Playy, OfTwoCallsOnly_TheLaterSoundStaysPlaying) {
  auto driver = player_test::makeDriver();
  AppRoot& app = readyAt(*driver, 140);
  app.loopPlayer.playy();
  driver->runMs(300);
  // This call comes at 300 ms, which puts its stop-all at 799 ms and its start at 800 ms. The
  // first call's sound plays in between.
  app.loopPlayer.playy();
  driver->runMs(200);
  const auto first = app.danceList.canal[1];
  ASSERT_TRUE(first->playing()) << "the first call's sound starts at 500 ms";
  driver->runMs(298);
  EXPECT_TRUE(first->playing());
  driver->runMs(1);
  EXPECT_FALSE(first->playing()) << "the second call's stop-all at 799 ms";
  EXPECT_EQ(app.danceList.canal[1], first);
  driver->runMs(1);
  EXPECT_NE(app.danceList.canal[1], first);
  EXPECT_TRUE(app.danceList.canal[1]->playing());
}

TEST(Playy, ANewStartTakesTheSilencingVolumeAndPlaysFromTheLoopStart) {
  auto driver = player_test::makeDriver();
  AppRoot& app = readyAt(*driver, 140);
  app.danceList.volumeAdjust.volume = 0;
  app.danceList.silenciar = true;  // the volume fader holds off, as right after a dance's stop
  // Any value other than 0 will do here, since it shows that the start itself resets the position.
  app.loopPlayer.comienzo = 37;
  app.loopPlayer.playy();
  driver->runMs(500);
  EXPECT_EQ(app.danceList.canal[1]->volumeTransform().volume, 0);
  EXPECT_DOUBLE_EQ(app.loopPlayer.comienzo, 0) << "set at the start; no block asked for yet";
}

TEST(Playy, TheLoopIsHeardFromTheStartOn) {
  auto driver = player_test::makeDriver();
  AppRoot& app = readyAt(*driver, 140);
  app.loopPlayer._mp3 = driver->platform().audio.asset("AudioAlegrias11401");
  app.loopPlayer.playy();
  driver->runMs(1000);
  // The run lasted exactly 1000 ms from the call, so this window is the 500 ms before the start.
  // The next one begins 50 ms after it.
  const auto before = driver->heard(driver->nowMs() - 1000, driver->nowMs() - 500);
  const auto after = driver->heard(driver->nowMs() - 450, driver->nowMs());
  auto loudest = [](const std::vector<float>& samples) {
    float peak = 0;
    for (float v : samples) peak = std::max(peak, std::abs(v));
    return peak;
  };
  EXPECT_EQ(loudest(before), 0);
  EXPECT_GT(loudest(after), 0.01f);
}

TEST(PendingStart, CancelWithdrawsEveryStepNotYetRun) {
  auto driver = player_test::makeDriver();
  AppRoot& app = readyAt(*driver, 140);
  const auto idle = app.danceList.canal[1];
  app.loopPlayer.playy();
  driver->runMs(100);
  app.loopPlayer.playy();
  driver->runMs(150);  // the first call's speed step has run
  // At 250 ms the first call still has its stop and start ahead, and the second call, made at 100
  // ms, has all its steps ahead. One cancel has to withdraw both.
  app.loopPlayer.cancelPendingStart();
  driver->runMs(1000);
  EXPECT_EQ(app.danceList.canal[1], idle);
  EXPECT_EQ(app.loopPlayer._dynamicSound1, nullptr);
}

}  // namespace
}  // namespace velzora
