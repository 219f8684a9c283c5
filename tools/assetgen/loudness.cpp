#include "loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "sample_rate.h"

namespace assetgen {
namespace {

struct Section {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double operator()(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return y;
  }
};

// The standard's two stages (a shelf for the head, a high-pass under 40 Hz),
// made for this rate from their analogue corners.
Section headShelf() {
  const double gainDb = 3.999843853973347, hz = 1681.974450955533, q = 0.7071752369554196;
  const double k = std::tan(std::numbers::pi * hz / kSampleRate);
  const double vh = std::pow(10.0, gainDb / 20.0), vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1.0 + k / q + k * k;
  return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
          2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Section lowCut() {
  const double hz = 38.13547087602444, q = 0.5003270373238773;
  const double k = std::tan(std::numbers::pi * hz / kSampleRate);
  const double a0 = 1.0 + k / q + k * k;
  return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

double lufs(double meanSquare) { return -0.691 + 10.0 * std::log10(meanSquare); }

}  // namespace

double integratedLoudness(const std::vector<float>& samples, bool wraps) {
  if (samples.empty()) return -std::numeric_limits<double>::infinity();
  // A loop is heard again and again: its first pass settles the filters,
  // the second one is measured, its blocks running round the end.
  Section shelf = headShelf(), cut = lowCut();
  std::vector<double> weighted(samples.size());
  for (int pass = wraps ? 0 : 1; pass < 2; ++pass)
    for (std::size_t i = 0; i < samples.size(); ++i) {
      const double v = cut(shelf(samples[i]));
      weighted[i] = v * v;
    }
  const std::size_t block = std::size_t(0.4 * kSampleRate), step = block / 4;
  const std::size_t n = weighted.size();
  std::vector<double> blocks;
  const std::size_t last = wraps ? n : (n >= block ? n - block + 1 : 0);
  // Running sums over each block, round the end when the sound wraps.
  for (std::size_t start = 0; start < last; start += step) {
    double sum = 0;
    for (std::size_t k = 0; k < block; ++k) sum += weighted[(start + k) % n];
    blocks.push_back(sum / double(block));
  }
  if (blocks.empty()) {  // shorter than one block: all of it is one
    double sum = 0;
    for (double v : weighted) sum += v;
    blocks.push_back(sum / double(block));
  }
  auto gatedMean = [&](double gate) {
    double sum = 0;
    int count = 0;
    for (double b : blocks)
      if (b > 0 && lufs(b) > gate) sum += b, ++count;
    return count ? sum / count : 0.0;
  };
  const double absolute = gatedMean(-70.0);
  if (absolute <= 0) return -std::numeric_limits<double>::infinity();
  const double relative = gatedMean(lufs(absolute) - 10.0);
  return relative > 0 ? lufs(relative) : -std::numeric_limits<double>::infinity();
}

double truePeak(const std::vector<float>& samples) {
  float samplePeak = 0;
  for (float s : samples) samplePeak = std::max(samplePeak, std::fabs(s));
  // Between two samples the signal rises well above them only near loud
  // ones; only there is it read between them.
  constexpr int kHalf = 12, kPhases = 4;
  double peak = samplePeak;
  const auto n = std::ptrdiff_t(samples.size());
  for (std::ptrdiff_t i = 0; i + 1 < n; ++i) {
    if (std::fabs(samples[std::size_t(i)]) < 0.5f * samplePeak && std::fabs(samples[std::size_t(i + 1)]) < 0.5f * samplePeak)
      continue;
    for (int p = 1; p < kPhases; ++p) {
      const double t = double(p) / kPhases;
      double v = 0;
      for (std::ptrdiff_t j = i - kHalf + 1; j <= i + kHalf; ++j) {
        if (j < 0 || j >= n) continue;
        const double x = t - double(j - i);
        const double sinc = std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
        const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * x / kHalf);
        v += samples[std::size_t(j)] * sinc * window;
      }
      peak = std::max(peak, std::fabs(v));
    }
  }
  return peak;
}

}  // namespace assetgen
