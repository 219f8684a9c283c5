#pragma once
// Mono 44.1 kHz MP3 through libmp3lame, with the LAME info tag in the first
// frame so a gapless decoder trims the encoder's delay and padding and gets
// back exactly the frames that went in.

#include <cstdint>
#include <vector>

namespace assetgen {

// Throws std::runtime_error when the encoder fails.
std::vector<std::uint8_t> encodeMp3(const std::vector<float>& mono);

}  // namespace assetgen
