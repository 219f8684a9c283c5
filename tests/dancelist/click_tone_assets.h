#pragma once
// Stand-in clips whose takes can be found in what the mixer played: every
// sound starts with a click (one frame at kClickLevel), then rings a short
// tone of its own pitch, then stays silent to the end of its length.

#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "platform/asset_source.h"
#include "platform/wav_codec.h"

namespace velzora::dance_testing {

inline constexpr float kClickLevel = 0.9f;
inline constexpr float kTakeToneLevel = 0.1f;
inline constexpr double kTakeToneMs = 200;
inline constexpr double kRate = 44100;

// The pitch of the n-th sound asked for: far enough apart to tell by ear
// (and by a 40 ms window).
inline double pitchOf(int index) { return 400 + 150 * (index % 24); }

inline std::vector<std::uint8_t> clickToneWav(double pitch, double lengthMs) {
  const auto frames = std::size_t(lengthMs * kRate / 1000);
  std::vector<float> samples(frames * 2, 0.f);
  const auto toneFrames = std::min(frames, std::size_t(kTakeToneMs * kRate / 1000));
  for (std::size_t i = 1; i < toneFrames; ++i)
    samples[2 * i] = samples[2 * i + 1] =
        kTakeToneLevel * float(std::sin(2 * std::numbers::pi * pitch * double(i) / kRate));
  if (frames > 0) samples[0] = samples[1] = kClickLevel;
  return plat::encodeWav(samples);
}

class ClickToneAssets final : public plat::AssetSource {
 public:
  explicit ClickToneAssets(double lengthMs) : lengthMs_(lengthMs) {}

  std::optional<std::vector<std::uint8_t>> read(const std::string& name) const override {
    return clickToneWav(pitch(name), lengthMs_);
  }
  double pitch(const std::string& name) const {
    auto [it, added] = index_.try_emplace(name, int(index_.size()));
    return pitchOf(it->second);
  }
  double lengthMs() const { return lengthMs_; }

 private:
  double lengthMs_;
  mutable std::map<std::string, int> index_;
};

// The takes heard: when each click sounded (ms of virtual time) and the
// pitch that rang after it.
struct Take {
  double atMs;
  double pitch;
};

inline double energyAt(const std::vector<float>& stereo, std::size_t fromFrame, std::size_t frames, double pitch) {
  // Goertzel on the left channel.
  const double w = 2 * std::numbers::pi * pitch / kRate;
  double s1 = 0, s2 = 0;
  for (std::size_t i = fromFrame; i < fromFrame + frames && 2 * i < stereo.size(); ++i) {
    const double s0 = stereo[2 * i] + 2 * std::cos(w) * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  return s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2;
}

// `candidates` are the pitches that may ring; `fromMs` is where `stereo` starts.
inline std::vector<Take> takesHeard(const std::vector<float>& stereo, double fromMs,
                                    const std::vector<double>& candidates) {
  std::vector<Take> takes;
  const std::size_t frames = stereo.size() / 2;
  const auto gap = std::size_t(0.1 * kRate);
  std::size_t lastClick = 0;
  bool any = false;
  for (std::size_t i = 0; i < frames; ++i) {
    if (std::abs(stereo[2 * i]) < kClickLevel * 0.6f) continue;
    if (any && i - lastClick < gap) continue;
    any = true;
    lastClick = i;
    double best = 0, bestEnergy = -1;
    for (double pitch : candidates) {
      const double e = energyAt(stereo, i + std::size_t(0.005 * kRate), std::size_t(0.04 * kRate), pitch);
      if (e > bestEnergy) bestEnergy = e, best = pitch;
    }
    takes.push_back({fromMs + double(i) * 1000 / kRate, best});
  }
  return takes;
}

inline std::vector<double> pitchesOf(const std::vector<Take>& takes) {
  std::vector<double> out;
  for (const Take& take : takes) out.push_back(take.pitch);
  return out;
}

}  // namespace velzora::dance_testing
