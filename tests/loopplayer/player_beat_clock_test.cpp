#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "loopplayer/beat_clock_table.h"
#include "player_fakes.h"

namespace velzora {
namespace {

using player_test::NumberedLoop;
using player_test::PositionedChannel;

constexpr double kLoopMs = 1000;  // a loop of 44100 frames

struct ClockFixture : ::testing::Test {
  void SetUp() override {
    driver = player_test::makeDriver();
    app = &player_test::startOnMainScreen(*driver);
    app->loopPlayer._mp3 = std::make_shared<NumberedLoop>(44100);
    app->danceList.canal[1] = channel;
    for (plat::Clip* clock : clocks()) clock->gotoAndStop(3);
  }
  std::array<plat::Clip*, 4> clocks() const {
    return {app->compasPlayer.Relojitode12, app->compasPlayer.Relojitode4, app->compasPlayer.Relojitode5, app->compasPlayer.Relojitode3};
  }
  std::unique_ptr<plat::TestDriver> driver;
  AppRoot* app = nullptr;
  std::shared_ptr<PositionedChannel> channel = std::make_shared<PositionedChannel>();
};

using Dial = BeatClockDial;

struct TickCase {
  int palo;
  double loops;  // played since the channel started
  double speed;
  Dial clock;
  int frame;
};

plat::Clip* clockOf(const AppRoot& app, Dial dial) {
  switch (dial) {
    case Dial::Relojitode12:
      return app.compasPlayer.Relojitode12;
    case Dial::Relojitode4:
      return app.compasPlayer.Relojitode4;
    case Dial::Relojitode5:
      return app.compasPlayer.Relojitode5;
    case Dial::Relojitode3:
      return app.compasPlayer.Relojitode3;
  }
  return nullptr;
}

// Middle of tick t of loop `loop`, for a group of `ticks` ticks per loop.
constexpr double tick(int loop, int t, int ticks) { return loop + (t + 0.5) / ticks; }

TEST_F(ClockFixture, SendsThePaloClockToTheFrameOfTheCurrentTick) {
  const TickCase cases[] = {
      // Alegrías: the start frame for the whole first tick; tick 0 of a later loop shows 11.
      {1, 0, 1, Dial::Relojitode12, 12},
      {1, tick(0, 0, 24), 1, Dial::Relojitode12, 12},
      {1, tick(1, 0, 24), 1, Dial::Relojitode12, 11},
      {1, tick(0, 15, 24), 1, Dial::Relojitode12, 7},
      {1, tick(0, 16, 24), 1, Dial::Relojitode12, 13},
      {1, tick(0, 17, 24), 1, Dial::Relojitode12, 8},
      {13, tick(2, 16, 24), 1, Dial::Relojitode12, 13},
      {211, tick(0, 3, 24), 1, Dial::Relojitode12, 1},
      // The speed ratio counts: double speed plays a loop in half the time.
      {1, tick(0, 12, 24), 2, Dial::Relojitode12, 5},
      {0, tick(0, 1, 48), 1, Dial::Relojitode12, 12},
      {0, tick(0, 5, 48), 1, Dial::Relojitode12, 1},
      {0, tick(3, 47, 48), 1, Dial::Relojitode12, 11},
      {102, tick(1, 0, 48), 1, Dial::Relojitode12, 11},
      {3, tick(0, 19, 24), 1, Dial::Relojitode12, 16},
      {4, 0, 1, Dial::Relojitode12, 17},
      {2, tick(0, 13, 24), 1, Dial::Relojitode12, 21},
      {236, tick(5, 6, 24), 1, Dial::Relojitode12, 18},
      {6, tick(0, 1, 16), 1, Dial::Relojitode4, 8},
      {61, tick(1, 0, 16), 1, Dial::Relojitode4, 8},
      {63, tick(0, 2, 16), 1, Dial::Relojitode4, 1},
      {8, tick(1, 0, 16), 1, Dial::Relojitode4, 7},
      {95, tick(0, 14, 16), 1, Dial::Relojitode4, 6},
      {5, 0, 1, Dial::Relojitode5, 2},
      {53, tick(0, 23, 24), 1, Dial::Relojitode5, 1},
      {7, 0, 1, Dial::Relojitode3, 12},
      {71, tick(0, 5, 24), 1, Dial::Relojitode3, 4},
      {7, tick(1, 0, 24), 1, Dial::Relojitode3, 8},
  };
  for (const auto& c : cases) {
    app->loopPlayer.palo = LoopCode{c.palo};
    app->loopPlayer._playbackSpeed = c.speed;
    channel->position = c.loops * kLoopMs / c.speed;
    app->loopPlayer.driveBeatClock();
    plat::Clip* clock = clockOf(*app, c.clock);
    EXPECT_EQ(clock->currentFrame(), c.frame) << "palo " << c.palo << " after " << c.loops << " loops";
  }
}

// The face is seen a display lag after its frame (none headless): while the
// loop plays it shows the tick heard by then; a stopped loop is heard no
// further.
TEST_F(ClockFixture, ShowsTheTickHeardWhenThePictureIsSeen) {
  struct LagCase {
    double lagMs;
    bool playing;
    int frame;
  };
  const LagCase cases[] = {{0, true, 7}, {30, true, 13}, {30, false, 7}, {15, true, 7}};
  app->loopPlayer.palo = LoopCode{1};
  app->loopPlayer._playbackSpeed = 1;
  for (const LagCase& c : cases) {
    driver->platform().stage.setDisplayLagMs(c.lagMs);
    channel->isPlaying = c.playing;
    channel->position = tick(0, 15, 24) * kLoopMs;  // 20.8 ms before tick 16
    app->loopPlayer.driveBeatClock();
    EXPECT_EQ(app->compasPlayer.Relojitode12->currentFrame(), c.frame) << "lag " << c.lagMs << " playing " << c.playing;
  }
}

TEST_F(ClockFixture, TheMetronomeAndNoPaloMoveNoClock) {
  for (int palo : {20, 1000}) {
    app->loopPlayer.palo = LoopCode{palo};
    app->loopPlayer._playbackSpeed = 1;
    channel->position = 250;
    app->loopPlayer.driveBeatClock();
    for (plat::Clip* clock : clocks()) EXPECT_EQ(clock->currentFrame(), 3) << "palo " << palo;
  }
}

TEST_F(ClockFixture, RunsOnEveryFrameAfterTheFadersTexts) {
  app->loopPlayer.palo = LoopCode{100};  // a code the loop choice leaves its sample to
  app->loopPlayer._playbackSpeed = 1;
  channel->position = tick(0, 9, 48) * kLoopMs;
  driver->runFrames(1);
  EXPECT_EQ(app->compasPlayer.Relojitode12->currentFrame(), 2);
  channel->position = tick(0, 13, 48) * kLoopMs;
  driver->runFrames(1);
  EXPECT_EQ(app->compasPlayer.Relojitode12->currentFrame(), 3);
}

}  // namespace
}  // namespace velzora
