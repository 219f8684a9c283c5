#pragma once
// RIFF/WAVE audio: 16-bit integer or 32-bit float PCM, mono or stereo, at
// 44.1 kHz. The headless backend and the tests use it; assets may use it.

#include <cstdint>
#include <vector>

#include "platform/decoder.h"

namespace plat {

DecoderFormat wavDecoderFormat();

// Stereo float WAV of the given interleaved frames (exact round trip).
std::vector<std::uint8_t> encodeWav(const std::vector<float>& interleavedStereo);

}  // namespace plat
