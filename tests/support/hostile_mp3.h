#pragma once
// A tiny MP3 whose Xing header claims 0x0fffffff frames: one header frame
// and a few silent frames, about 1.5 kB. A decoder that believes the claim,
// or resamples along it, spends seconds of CPU on it; the bytes hold only
// the frames they hold.

#include <cstdint>
#include <vector>

namespace testmp3 {

enum class Rate { Hz44100, Hz48000 };

// MPEG-1 layer III, 128 kbit/s (or 32), joint stereo, no padding.
enum class Bitrate { Kbps128, Kbps32 };
inline std::size_t frameBytes(Rate rate, Bitrate bitrate = Bitrate::Kbps128) {
  const int kbps = bitrate == Bitrate::Kbps128 ? 128 : 32;
  return std::size_t(144 * 1000 * kbps / (rate == Rate::Hz44100 ? 44100 : 48000));
}

inline void appendSilentFrame(std::vector<std::uint8_t>& out, Rate rate, Bitrate bitrate = Bitrate::Kbps128) {
  const std::size_t at = out.size();
  out.resize(at + frameBytes(rate, bitrate), 0);
  out[at] = 0xFF;
  out[at + 1] = 0xFB;
  out[at + 2] = std::uint8_t((bitrate == Bitrate::Kbps128 ? 0x90 : 0x10) | (rate == Rate::Hz44100 ? 0 : 0x04));
  out[at + 3] = 0x40;
  // Side info of zeros: no main data, every granule silent.
}

inline std::vector<std::uint8_t> xingClaimingFrames(Rate rate, int silentFrames = 3,
                                                    std::uint32_t claimedFrames = 0x0fffffff) {
  std::vector<std::uint8_t> out;
  appendSilentFrame(out, rate);
  std::size_t at = 4 + 32;  // after the header and the stereo side info
  for (char c : {'X', 'i', 'n', 'g'}) out[at++] = std::uint8_t(c);
  const std::uint32_t flags = 0x1;  // the frame count only
  for (int shift = 24; shift >= 0; shift -= 8) out[at++] = std::uint8_t(flags >> shift);
  for (int shift = 24; shift >= 0; shift -= 8) out[at++] = std::uint8_t(claimedFrames >> shift);
  for (int i = 0; i < silentFrames; ++i) appendSilentFrame(out, rate);
  return out;
}

}  // namespace testmp3
