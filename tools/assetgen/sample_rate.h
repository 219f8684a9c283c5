#pragma once

namespace assetgen {

// The app plays everything at 44.1 kHz; the assets are made at that rate.
inline constexpr int kSampleRate = 44100;

}  // namespace assetgen
