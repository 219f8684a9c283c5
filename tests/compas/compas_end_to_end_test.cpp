// From a first launch to Soleá's palmas heard at the knob's tempo, over the
// synthesized loop assets.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/headless/test_driver.h"
#include "root/app_root.h"

namespace velzora {
namespace {

constexpr double kSampleRate = 44100;
constexpr double kWindowMs = 5;

// Times (ms from the start of `heard`) where the level rises past a fifth of the
// loudest window after a quiet spell, at least `gapMs` apart.
std::vector<double> onsets(const std::vector<float>& heard, double gapMs) {
  const std::size_t window = std::size_t(kSampleRate * kWindowMs / 1000) * 2;
  std::vector<float> level;
  for (std::size_t at = 0; at + window <= heard.size(); at += window) {
    float peak = 0;
    for (std::size_t i = at; i < at + window; ++i) peak = std::max(peak, std::abs(heard[i]));
    level.push_back(peak);
  }
  const float loudest = level.empty() ? 0 : *std::max_element(level.begin(), level.end());
  std::vector<double> found;
  for (std::size_t w = 1; w < level.size(); ++w) {
    const double ms = double(w) * kWindowMs;
    if (level[w] >= loudest / 5 && level[w - 1] < loudest / 5 && (found.empty() || ms - found.back() >= gapMs))
      found.push_back(ms);
  }
  return found;
}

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
  ASSERT_EQ(app.palo, 0);
  ASSERT_EQ(app.velocidadactual, 80);
  driver.tap("movieplay/botonplay");
  driver.runMs(1000);
  const double from = driver.nowMs();
  driver.runMs(6000);
  const std::vector<float> heard = driver.heard(from, driver.nowMs());

  // Palmas on every count of the compás: one onset per beat at the knob's tempo
  // (a grid of half or third beats where the off-beats come through as loud).
  const double beatMs = 60000.0 / app.velocidadactual;
  const std::vector<double> found = onsets(heard, beatMs / 4);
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
