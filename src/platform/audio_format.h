#pragma once
// The one audio format of the app: 44.1 kHz, stereo, 32-bit float frames
// (left then right, 8 bytes a frame).

#include <cstddef>
#include <cstdint>

namespace plat {

inline constexpr int kSampleRate = 44100;
inline constexpr int kChannels = 2;
inline constexpr double kFramesPerMs = kSampleRate / 1000.0;

inline double framesToMs(double frames) { return frames / kFramesPerMs; }
inline double msToFrames(double ms) { return ms * kFramesPerMs; }

}  // namespace plat
