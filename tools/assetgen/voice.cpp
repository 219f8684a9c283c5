/*
 * Sings a phrase by adding up sine harmonics of a gliding pitch, each weighted by the vowel's
 * formants. Pitch, vibrato and harmonic weights are refreshed once per control block, while the
 * phases advance on every sample. The finished phrase is faded at both ends and then scaled to
 * full peak.
 */
#include "voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "envelope.h"

namespace assetgen {
namespace {

struct Formants {
  double hz[3];
};

// A man's vowels, first three formants.
constexpr Formants kVowels[] = {
    {{730, 1090, 2440}},  // a
    {{530, 1840, 2480}},  // e
    {{270, 2290, 3010}},  // i
    {{570, 840, 2410}},   // o
    {{300, 870, 2240}},   // u
};
constexpr double kBandwidth[] = {90, 110, 160};
constexpr double kFormantGain[] = {1.0, 0.55, 0.3};
constexpr double kTopHz = 5000.0;
constexpr std::size_t kControlBlock = 32;
constexpr double kOnsetSeconds = 0.012;
constexpr double kReleaseSeconds = 0.25;

// Each formant is a resonance curve: its full gain at the centre, half of it half a bandwidth
// away. The small starting value keeps harmonics between formants from vanishing.
double formantGain(double hz, const Formants& f) {
  double g = 0.015;
  for (int i = 0; i < 3; ++i) {
    const double x = (hz - f.hz[i]) / (kBandwidth[i] / 2.0);
    g += kFormantGain[i] / (1.0 + x * x);
  }
  return g;
}

Formants blend(Vowel a, Vowel b, double t) {
  Formants f{};
  for (int i = 0; i < 3; ++i) f.hz[i] = (1.0 - t) * kVowels[int(a)].hz[i] + t * kVowels[int(b)].hz[i];
  return f;
}

}  // namespace

std::vector<float> singPhrase(const std::vector<SungNote>& notes, Vowel from, Vowel to, Rng& rng) {
  double total = 0.0;
  for (const auto& n : notes) total += n.seconds;
  std::vector<float> out(std::size_t(total * kSampleRate));
  if (notes.empty() || out.empty()) return out;

  std::vector<double> phase;
  std::vector<double> amplitude;
  double pitch = notes.front().midi;
  std::size_t noteIndex = 0;
  double noteEnds = notes.front().seconds, noteStarted = 0.0;
  const double vibratoHz = rng.around(5.4, 0.4);
  double vibratoPhase = 0.0, hz = 0.0;

  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = secondsAt(i);
    if (i % kControlBlock == 0) {
      // A loop, not a single step, because a note shorter than a block may be passed whole. The
      // last note holds to the end.
      while (t >= noteEnds && noteIndex + 1 < notes.size()) {
        noteStarted = noteEnds;
        noteEnds += notes[++noteIndex].seconds;
      }
      // Glide towards the note as a singer does, then let the vibrato grow.
      const double block = double(kControlBlock) / kSampleRate;
      // Each block closes about 1.6% of the remaining gap, a time constant of 45 ms.
      pitch += (notes[noteIndex].midi - pitch) * (1.0 - std::exp(-block / 0.045));
      const double bloom = std::clamp((t - noteStarted - 0.15) / 0.4, 0.0, 1.0);
      vibratoPhase += 2.0 * std::numbers::pi * vibratoHz * block;
      hz = 440.0 * std::pow(2.0, (pitch + 0.3 * bloom * std::sin(vibratoPhase) - 69.0) / 12.0);

      // Squaring holds back the vowel change: halfway through the phrase the blend is only a
      // quarter done.
      const Formants f = blend(from, to, std::pow(t / total, 2.0));
      // Harmonics stop at kTopHz: a 440 Hz note gets 11.
      const std::size_t harmonics = std::size_t(kTopHz / hz);
      // Resizing keeps the phases of surviving harmonics, so the wave runs on unbroken across
      // blocks; clearing them would click.
      phase.resize(harmonics, 0.0);
      amplitude.assign(harmonics, 0.0);
      for (std::size_t k = 0; k < harmonics; ++k) amplitude[k] = formantGain(hz * double(k + 1), f) / double(k + 1);
    }
    double sample = 0.0;
    for (std::size_t k = 0; k < amplitude.size(); ++k) {
      phase[k] += 2.0 * std::numbers::pi * hz * double(k + 1) / kSampleRate;
      // One subtraction is enough, since no harmonic above kTopHz is kept and each step is far
      // less than a turn.
      if (phase[k] > 2.0 * std::numbers::pi) phase[k] -= 2.0 * std::numbers::pi;
      sample += amplitude[k] * std::sin(phase[k]);
    }
    // The voice speaks at once, on its beat, and dies away at the end of its breath.
    const double swell = std::min(1.0, t / kOnsetSeconds) * std::min(1.0, (total - t) / kReleaseSeconds);
    out[i] = float(sample * swell);
  }
  scaleToPeak(out, 1.0f);
  return out;
}

}  // namespace assetgen
