// A slow step of the app never reaches the ear: the compás loop is made far
// enough ahead that a quarter of a second without the event thread sounds
// exactly as if nothing had stalled.

#include <gtest/gtest.h>

#include <vector>

#include "player_fakes.h"

namespace velzora {
namespace {

// The heard output of one Alegrías loop, 3 s into the play, with an event
// thread that stalls (or not) for 250 ms at 1.5 s.
std::vector<float> heardAroundAStall(bool stall, std::uint64_t& underruns) {
  auto driver = player_test::makeDriver();
  AppRoot& app = player_test::startOnMainScreen(*driver);
  app.loopPlayer._mp3 = app.platform.audio.asset("AudioAlegrias11401");
  app.loopPlayer.velocidadinicial = 140;
  app.loopPlayer.velocidadminima = app.loopPlayer.velocidadmaxima = 150;
  const double start = driver->nowMs();
  app.loopPlayer.playy();
  driver->runMs(1500);
  if (stall)
    driver->stallMs(250);
  else
    driver->runMs(250);
  driver->runMs(1250);
  underruns = driver->host().mixer.underruns();
  return driver->heard(start, start + 3000);
}

TEST(LoopStall, AQuarterSecondStallOfTheEventThreadIsNotHeard) {
  std::uint64_t underrunsSteady = 0, underrunsStalled = 0;
  const auto steady = heardAroundAStall(false, underrunsSteady);
  const auto stalled = heardAroundAStall(true, underrunsStalled);
  EXPECT_EQ(underrunsStalled, 0u);
  EXPECT_EQ(underrunsSteady, 0u);
  ASSERT_EQ(stalled.size(), steady.size());
  std::size_t differing = 0;
  for (std::size_t i = 0; i < steady.size(); ++i) differing += stalled[i] != steady[i];
  EXPECT_EQ(differing, 0u);
  float loudest = 0;
  for (float s : stalled) loudest = std::max(loudest, std::abs(s));
  EXPECT_GT(loudest, 0.05f) << "the loop was heard";
}

}  // namespace
}  // namespace velzora
