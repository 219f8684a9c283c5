// From a first launch to Soleá's palmas heard at the knob's tempo, over the
// synthesized loop assets.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/headless/test_driver.h"
#include "root/app_root.h"
#include "support/heard_onsets.h"

namespace velzora {
namespace {

double medianGap(const std::vector<double>& times) {
  std::vector<double> gaps;
  for (std::size_t i = 1; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
  std::sort(gaps.begin(), gaps.end());
  return gaps.empty() ? 0 : gaps[gaps.size() / 2];
}

TEST(CompasEndToEnd, SoleaPalmasSoundAtTheKnobsTempoUntilStop) {
  plat::TestDriver driver([](plat::Platform& p) { return std::make_unique<AppRoot>(p); });
  driver.start();
  driver.runFrames(80);
  driver.tap("Mensaje01/botonquitarmensaje01");
  driver.runFrames(5);
  AppRoot& app = driver.appAs<AppRoot>();

  driver.tap("homemovieclip/botonvelzora");
  driver.runFrames(2);
  driver.tap("botonsolea");
  driver.runFrames(2);
  ASSERT_EQ(number(app.loopPlayer.palo), 0);
  ASSERT_EQ(app.loopPlayer.velocidadactual, 80);
  driver.tap("movieplay/botonplay");
  driver.runMs(1000);
  const double from = driver.nowMs();
  driver.runMs(6000);
  const std::vector<float> heard = driver.heard(from, driver.nowMs());

  // Palmas on every count of the compás: one onset per beat at the knob's tempo
  // (a grid of half or third beats where the off-beats come through as loud).
  const double beatMs = 60000.0 / app.loopPlayer.velocidadactual;
  const std::vector<double> found = testing::heardOnsets(heard, 0, 5, 0.1f, beatMs / 4);
  ASSERT_GE(found.size(), 6u);
  const double gap = medianGap(found);
  const double pulses = std::round(beatMs / gap);
  ASSERT_GE(pulses, 1);
  ASSERT_LE(pulses, 3);
  EXPECT_NEAR(gap * pulses, beatMs, beatMs * 0.01);

  driver.tap("moviestop/botonstop");
  driver.runMs(50);
  const double stoppedAt = driver.nowMs();
  driver.runMs(2000);
  float after = 0;
  for (float s : driver.heard(stoppedAt, driver.nowMs())) after = std::max(after, std::abs(s));
  EXPECT_EQ(after, 0);
}

}  // namespace
}  // namespace velzora
