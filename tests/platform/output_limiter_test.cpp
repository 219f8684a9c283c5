#include "platform/output_limiter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace plat {
namespace {

// A 440 Hz tone of `level` on both sides, `frames` long.
std::vector<float> tone(float level, std::size_t frames) {
  std::vector<float> v(frames * 2);
  for (std::size_t i = 0; i < frames; ++i)
    v[2 * i] = v[2 * i + 1] = level * float(std::sin(2.0 * std::numbers::pi * 440.0 * double(i) / 44100.0));
  return v;
}

// The highest level between samples too: each gap read at eight points
// through a windowed-sinc interpolation.
float truePeak(const std::vector<float>& stereo) {
  float peak = 0;
  const long frames = long(stereo.size() / 2);
  for (long i = 16; i + 16 < frames; ++i)
    for (int k = 0; k < 8; ++k) {
      const double t = double(i) + k / 8.0;
      double v = 0;
      for (long j = i - 15; j <= i + 16; ++j) {
        const double x = t - double(j);
        const double sinc = x == 0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
        const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * x / 16.0);
        v += stereo[std::size_t(2 * j)] * sinc * window;
      }
      peak = std::max(peak, float(std::fabs(v)));
    }
  return peak;
}

TEST(OutputLimiter, BelowTheThresholdEverySamplePassesUntouched) {
  const auto quiet = tone(0.85f, 4410);
  auto out = quiet;
  OutputLimiter limiter;
  limiter.process(out.data(), out.size() / 2);
  EXPECT_EQ(out, quiet);
  EXPECT_EQ(limiter.gain(), 1.0f);
}

TEST(OutputLimiter, SixTimesFullScaleNeverReachesItBetweenSamplesEither) {
  for (float level : {1.0f, 1.5f, 3.0f, 6.0f}) {
    auto out = tone(level, 44100);
    OutputLimiter limiter;
    // In device-sized pieces, as the mixer calls it.
    for (std::size_t at = 0; at < out.size() / 2; at += 441) limiter.process(out.data() + 2 * at, 441);
    float peak = 0;
    for (float s : out) peak = std::max(peak, std::fabs(s));
    EXPECT_LT(peak, 1.0f) << level;
    EXPECT_LT(truePeak(out), 1.0f) << level;
    // It holds the peaks at the threshold, not far under it.
    float settled = 0;
    for (std::size_t i = 22050; i < out.size() / 2; ++i) settled = std::max(settled, std::fabs(out[2 * i]));
    EXPECT_NEAR(settled, OutputLimiter::kThreshold, 0.01f) << level;
  }
}

TEST(OutputLimiter, TheGainComesBackAfterALoudBurst) {
  auto loud = tone(4.0f, 4410);
  OutputLimiter limiter;
  limiter.process(loud.data(), loud.size() / 2);
  EXPECT_LT(limiter.gain(), 0.25f);
  auto after = tone(0.5f, 44100);
  const auto original = after;
  limiter.process(after.data(), after.size() / 2);
  EXPECT_EQ(limiter.gain(), 1.0f);
  // A second later the quiet tone is heard as it was mixed.
  EXPECT_EQ(after.back(), original.back());
}

TEST(OutputLimiter, NanIsSilenceAndInfinityStaysUnderFullScale) {
  std::vector<float> odd{NAN, NAN, INFINITY, -INFINITY, 0.5f, 0.5f};
  OutputLimiter limiter;
  limiter.process(odd.data(), 3);
  EXPECT_EQ(odd[0], 0.0f);
  EXPECT_EQ(odd[1], 0.0f);
  for (float s : odd) EXPECT_LT(std::fabs(s), 1.0f);
}

}  // namespace
}  // namespace plat
