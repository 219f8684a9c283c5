#include "key_measure.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "sample_rate.h"

namespace assetcheck {
namespace {

using assetgen::Mode;

constexpr std::size_t kWindow = 8192;

void fft(std::vector<std::complex<double>>& a) {
  const std::size_t n = a.size();
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> w = std::polar(1.0, -2.0 * std::numbers::pi / double(len));
    for (std::size_t i = 0; i < n; i += len) {
      std::complex<double> z = 1;
      for (std::size_t k = 0; k < len / 2; ++k, z *= w) {
        const auto u = a[i + k], v = a[i + k + len / 2] * z;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
}

// The chords each mode's harmony is built of, on a tonic of E (pitch class
// 4), with how long each sounds in a compás.
struct Chord {
  std::array<int, 4> notes;  // pitch classes; -1 unused
  double share;
};
std::vector<Chord> harmonyOf(Mode mode) {
  switch (mode) {
    case Mode::Phrygian:  // Am G F E
      return {{{9, 0, 4, -1}, 1}, {{7, 11, 2, -1}, 1}, {{5, 9, 0, -1}, 1}, {{4, 8, 11, -1}, 1.5}};
    case Mode::Major:  // E B7
      return {{{4, 8, 11, -1}, 1}, {{11, 3, 6, 9}, 1}};
    case Mode::Minor:  // Em B7
      return {{{4, 7, 11, -1}, 1}, {{11, 3, 6, 9}, 1}};
  }
  return {};
}

std::array<double, 12> templateOf(Mode mode, int tonic) {
  std::array<double, 12> t{};
  for (const Chord& chord : harmonyOf(mode))
    for (int note : chord.notes)
      if (note >= 0) t[std::size_t((note - 4 + tonic + 24) % 12)] += chord.share;
  return t;
}

double correlation(const std::array<double, 12>& a, const std::array<double, 12>& b) {
  double ma = 0, mb = 0;
  for (int i = 0; i < 12; ++i) ma += a[i] / 12, mb += b[i] / 12;
  double ab = 0, aa = 0, bb = 0;
  for (int i = 0; i < 12; ++i) {
    ab += (a[i] - ma) * (b[i] - mb);
    aa += (a[i] - ma) * (a[i] - ma);
    bb += (b[i] - mb) * (b[i] - mb);
  }
  return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

}  // namespace

int tonicPitchClass(const assetgen::Key& key) { return (4 + key.aboveE) % 12; }

const char* modeName(Mode mode) {
  switch (mode) {
    case Mode::Phrygian:
      return "phrygian";
    case Mode::Major:
      return "major";
    case Mode::Minor:
      return "minor";
  }
  return "?";
}

KeyMeasure measureKey(const std::vector<float>& pcm) {
  KeyMeasure m;
  if (pcm.size() < kWindow) return m;
  // Windows spread over the whole take, about four a second, at most 240.
  const std::size_t room = pcm.size() - kWindow;
  const std::size_t windows = std::clamp<std::size_t>(room / (assetgen::kSampleRate / 4), 1, 240);
  std::vector<std::complex<double>> a(kWindow);
  std::vector<double> hann(kWindow);
  for (std::size_t i = 0; i < kWindow; ++i) hann[i] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / kWindow);
  for (std::size_t w = 0; w < windows; ++w) {
    const std::size_t at = windows == 1 ? 0 : room * w / (windows - 1);
    for (std::size_t i = 0; i < kWindow; ++i) a[i] = pcm[at + i] * hann[i];
    fft(a);
    // The guitar's and the voice's fundamentals and first partials, from
    // the guitar's low E to about C7; each bin to its nearest semitone.
    for (std::size_t bin = 1; bin < kWindow / 2; ++bin) {
      const double hz = double(bin) * assetgen::kSampleRate / kWindow;
      if (hz < 75 || hz > 2100) continue;
      const double semitone = 69 + 12 * std::log2(hz / 440.0);
      const double nearest = std::round(semitone);
      if (std::fabs(semitone - nearest) > 0.35) continue;  // between two notes: no one's
      m.chroma[std::size_t((long(nearest) % 12 + 12) % 12)] += std::abs(a[bin]);
    }
  }
  double total = 0;
  for (double c : m.chroma) total += c;
  if (total <= 0) return m;
  for (double& c : m.chroma) c /= total;
  m.heard = true;
  m.fit = -2;
  m.runnerUp = -2;
  for (Mode mode : {Mode::Phrygian, Mode::Major, Mode::Minor})
    for (int tonic = 0; tonic < 12; ++tonic) {
      const double fit = correlation(m.chroma, templateOf(mode, tonic));
      if (fit > m.fit) {
        m.runnerUp = m.fit;
        m.fit = fit, m.tonic = tonic, m.mode = mode;
      } else {
        m.runnerUp = std::max(m.runnerUp, fit);
      }
    }
  return m;
}

}  // namespace assetcheck
