// The next take starts on the very sample at which the outgoing channel
// passes its hand-over time minus 25 ms, at any frame rate and through a
// slow step of the app, while the pass keeps its own bookkeeping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dance_test_app.h"
#include "platform/audio_format.h"

namespace velzora {
namespace {

using dance_testing::ClickDance;
using dance_testing::pitchesOf;

// The first sample at which a channel's position is past `handOverMs - 25`.
double exactGapMs(int handOverMs) { return (std::floor(plat::msToFrames(handOverMs - 25.0)) + 1) * 1000 / 44100; }

TEST(SampleHandOver, TheNextTakeStartsOnItsSampleAtEveryFrameRate) {
  for (double fps : {24.0, 30.0, 60.0, 240.0}) {
    SCOPED_TRACE(fps);
    ClickDance t(fps);
    AppRoot& app = t.app();
    const std::vector<std::string> ids{"sogu21", "sogu22", "sogu27"};
    for (const auto& id : ids) t.add(id);
    app.danceList.repetiraudio[2] = 2;
    const double start = t.driver.nowMs();
    t.driver.tap("botonplay");
    t.driver.runMs(3588 + 2 * 3566 + 500);
    const auto takes = t.takesSince(start, ids);
    ASSERT_EQ(takes.size(), 4u);
    const std::vector<int> handOver{3588, 3566, 3566};
    for (std::size_t i = 0; i < handOver.size(); ++i)
      EXPECT_NEAR(takes[i + 1].atMs - takes[i].atMs, exactGapMs(handOver[i]), 1e-6) << i;
    EXPECT_EQ(app.danceList.repeticioneshechas[2], 2) << "the pass counted the replay";
    EXPECT_TRUE(app.danceList.sonando[3]);
    EXPECT_FALSE(app.danceList.done[2]);
  }
}

TEST(SampleHandOver, AQuarterSecondStallAcrossTheThresholdMovesNothing) {
  ClickDance t(30);
  AppRoot& app = t.app();
  t.add("sogu21");
  t.add("sogu22");
  const double start = t.driver.nowMs();
  t.driver.tap("botonplay");
  t.driver.runMs(3588 - 25 - 150);
  t.driver.stallMs(250);  // the threshold passes while the app is held up
  t.driver.runMs(500);
  const auto takes = t.takesSince(start, {"sogu21", "sogu22"});
  ASSERT_EQ(takes.size(), 2u);
  EXPECT_NEAR(takes[1].atMs - takes[0].atMs, exactGapMs(3588), 1e-6);
  EXPECT_TRUE(app.danceList.sonando[2]);
  EXPECT_EQ(t.driver.host().mixer.underruns(), 0u);
}

TEST(SampleHandOver, APlanChangedBeforeTheThresholdYieldsToWhatThePassDecides) {
  ClickDance t(30);
  AppRoot& app = t.app();
  t.add("sogu21");
  t.add("sogu22");
  const double start = t.driver.nowMs();
  t.driver.tap("botonplay");
  t.driver.runMs(3000);  // slot 2's take is waiting for its sample by now
  app.danceList.repetiraudio[1] = 2;
  t.driver.runMs(2 * 3588 + 300);
  const auto takes = t.takesSince(start, {"sogu21", "sogu22"});
  EXPECT_EQ(pitchesOf(takes), (std::vector<double>{t.pitchOf("sogu21"), t.pitchOf("sogu21"), t.pitchOf("sogu22")}));
  ASSERT_EQ(takes.size(), 3u);
  EXPECT_NEAR(takes[1].atMs - takes[0].atMs, exactGapMs(3588), 1e-6);
  EXPECT_NEAR(takes[2].atMs - takes[1].atMs, exactGapMs(3588), 1e-6);
}

TEST(SampleHandOver, AStopBeforeTheThresholdLeavesNoWaitingTake) {
  ClickDance t(30);
  t.add("sogu21");
  t.add("sogu22");
  t.driver.tap("botonplay");
  t.driver.runMs(3000);  // the next take waits in the mixer
  t.driver.tap("botonplay");  // the stop
  const double stopped = t.driver.nowMs();
  t.driver.runMs(3000);
  EXPECT_TRUE(t.takesSince(stopped + 1, {"sogu21", "sogu22"}).empty());
}

}  // namespace
}  // namespace velzora
