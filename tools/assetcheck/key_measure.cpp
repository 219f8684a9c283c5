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
// The harmony is read up to C6; where it rests, only from its roots, the
// lowest strings and the voice's held note, which the fifths' overtones do
// not yet crowd.
constexpr double kMelodyTopHz = 1100;
constexpr double kRootTopHz = 440;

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
    // E B7, and the A a melody passes through.
    case Mode::Major:
      return {{{4, 8, 11, -1}, 1}, {{11, 3, 6, 9}, 1}, {{9, 1, 4, -1}, 0.5}};
    case Mode::Minor:  // Em B7 Am
      return {{{4, 7, 11, -1}, 1}, {{11, 3, 6, 9}, 1}, {{9, 0, 4, -1}, 0.5}};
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

int fitIndex(int tonic, Mode mode) { return int(mode) * 12 + tonic; }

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

namespace {

// Each window's partials from the guitar's low E up to `topHz`, each bin to
// its nearest semitone, into `chroma`.
class Chromagram {
 public:
  Chromagram() : a_(kWindow), hann_(kWindow) {
    for (std::size_t i = 0; i < kWindow; ++i) hann_[i] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / kWindow);
  }
  void add(const std::vector<float>& pcm, std::size_t at, std::array<double, 12>& chroma, double topHz) {
    for (std::size_t i = 0; i < kWindow; ++i) a_[i] = at + i < pcm.size() ? pcm[at + i] * hann_[i] : 0.0;
    fft(a_);
    for (std::size_t bin = 1; bin < kWindow / 2; ++bin) {
      const double hz = double(bin) * assetgen::kSampleRate / kWindow;
      if (hz < 75 || hz > topHz) continue;
      const double semitone = 69 + 12 * std::log2(hz / 440.0);
      const double nearest = std::round(semitone);
      if (std::fabs(semitone - nearest) > 0.35) continue;  // between two notes: no one's
      chroma[std::size_t((long(nearest) % 12 + 12) % 12)] += std::abs(a_[bin]);
    }
  }

 private:
  std::vector<std::complex<double>> a_;
  std::vector<double> hann_;
};

bool normalized(std::array<double, 12>& chroma) {
  double total = 0;
  for (double c : chroma) total += c;
  if (total <= 0) return false;
  for (double& c : chroma) c /= total;
  return true;
}

// Where a compás comes home: the tonic's chord, its root the strongest.
std::array<double, 12> restingTemplate(Mode mode, int tonic) {
  std::array<double, 12> t{};
  t[std::size_t(tonic)] = 2;
  t[std::size_t((tonic + (mode == Mode::Minor ? 3 : 4)) % 12)] = 1;
  t[std::size_t((tonic + 7) % 12)] = 1;
  return t;
}

}  // namespace

KeyMeasure measureKey(const std::vector<float>& pcm, const Spans& resting) {
  KeyMeasure m;
  if (pcm.size() < kWindow) return m;
  Chromagram chromagram;
  // Windows spread over the whole take, about four a second, at most 240.
  const std::size_t room = pcm.size() - kWindow;
  const std::size_t windows = std::clamp<std::size_t>(room / (assetgen::kSampleRate / 4), 1, 240);
  for (std::size_t w = 0; w < windows; ++w) chromagram.add(pcm, windows == 1 ? 0 : room * w / (windows - 1), m.chroma, kMelodyTopHz);
  // At most 60 resting places, spread over the take.
  const std::size_t every = std::max<std::size_t>(1, resting.size() / 60);
  for (std::size_t r = 0; r < resting.size(); r += every) {
    const auto [from, to] = resting[r];
    for (std::int64_t at = std::max<std::int64_t>(0, from); at == from || at + std::int64_t(kWindow) <= to;
         at += kWindow / 2)
      chromagram.add(pcm, std::size_t(at), m.resting, kRootTopHz);
  }
  if (!normalized(m.chroma)) return m;
  const bool rests = normalized(m.resting);
  m.heard = true;
  m.fit = -4;
  m.runnerUp = -4;
  for (Mode mode : {Mode::Phrygian, Mode::Major, Mode::Minor})
    for (int tonic = 0; tonic < 12; ++tonic) {
      const double fit = correlation(m.chroma, templateOf(mode, tonic)) +
                         (rests ? correlation(m.resting, restingTemplate(mode, tonic)) : 0.0);
      m.fits[std::size_t(fitIndex(tonic, mode))] = fit;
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
