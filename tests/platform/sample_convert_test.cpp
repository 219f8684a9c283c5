#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/pcm_buffer.h"
#include "platform/sample_mix.h"

namespace plat {
namespace {

// The bulk conversion against the one-sample one on the same input, at
// every offset into the eight-sample steps and in the scalar tail.
void expectSameAsOneAtATime(const std::vector<float>& in) {
  for (std::size_t start = 0; start < 8 && start < in.size(); ++start) {
    const std::size_t n = in.size() - start;
    std::vector<std::int16_t> bulk(n, 12345);
    toSamples16(bulk.data(), in.data() + start, n);
    for (std::size_t i = 0; i < n; ++i)
      ASSERT_EQ(bulk[i], toSample16(in[start + i])) << "value " << in[start + i] << " (bits 0x" << std::hex
                                                    << std::bit_cast<std::uint32_t>(in[start + i]) << ")";
  }
}

TEST(SampleConversion, BulkMatchesOneAtATimeOnTheEdges) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float s = 1.0f / 32768.0f;
  std::vector<float> edges = {
      1.0f, -1.0f, 0.0f, -0.0f, 1.5f, -1.5f, 2.0f, -3.0f, 1e30f, -1e30f, inf, -inf, nan, -nan,
      std::numeric_limits<float>::signaling_NaN(), std::numeric_limits<float>::denorm_min(),
      32767 * s, 32766.5f * s, 32767.5f * s, 32767.49f * s, -32767.5f * s, -32768.5f * s, -32767.4f * s,
      0.5f * s, 1.5f * s, 2.5f * s, -0.5f * s, -1.5f * s, -2.5f * s, 100.5f * s, -100.5f * s,
      std::nextafter(1.0f, 2.0f), std::nextafter(-1.0f, -2.0f), std::nextafter(0.5f * s, 1.0f),
      std::nextafter(0.5f * s, 0.0f)};
  expectSameAsOneAtATime(edges);
  // The same cases again, each in every lane of a step.
  std::vector<float> spread;
  for (float e : edges)
    for (int lane = 0; lane < 8; ++lane) {
      std::vector<float> step(8, 0.25f);
      step[std::size_t(lane)] = e;
      spread.insert(spread.end(), step.begin(), step.end());
    }
  expectSameAsOneAtATime(spread);
}

TEST(SampleConversion, BulkMatchesOneAtATimeAcrossTheFloats) {
  // Bit patterns spread over every sign, exponent and mantissa.
  std::vector<float> in;
  for (std::uint64_t bits = 0; bits < (1ull << 32); bits += 4099) in.push_back(std::bit_cast<float>(std::uint32_t(bits)));
  // Every halfway value of the 16-bit range, and its neighbours.
  for (int k = -32770; k <= 32770; k += 7) {
    const float half = (float(k) + 0.5f) / 32768.0f;
    in.insert(in.end(), {half, std::nextafter(half, 2.0f), std::nextafter(half, -2.0f)});
  }
  expectSameAsOneAtATime(in);
}

TEST(SampleConversion, FloatFramesStoreAsTheirNearestSamples) {
  const std::vector<float> stereo = {1.0f, -1.0f, 0.5f, 2.0f, 1.5f / 32768.0f, 2.5f / 32768.0f,
                                     std::numeric_limits<float>::quiet_NaN(), -0.25f};
  PcmBuffer buffer;
  buffer.append(stereo.data(), stereo.size() / 2, 2);
  std::vector<float> back;
  buffer.appendTo(back, 0, 4);
  const std::vector<float> want = {32767 / 32768.0f, -1.0f, 0.5f, 32767 / 32768.0f, 2 / 32768.0f,
                                   2 / 32768.0f, 0.0f, -0.25f};
  EXPECT_EQ(back, want);
}

TEST(SampleConversion, FloatFramesOfTheOtherChannelCountAreDoubledOrMixedDown) {
  const float s = 1.0f / 32768.0f;
  PcmBuffer mono;
  const std::vector<float> first = {0.5f};
  mono.append(first.data(), 1, 1);
  const std::vector<float> stereo = {100 * s, 300 * s, -1.0f, 1.0f};
  mono.append(stereo.data(), 2, 2);  // (100 + 300) / 2 and (-32768 + 32767) / 2
  std::vector<float> back;
  mono.appendTo(back, 0, 3);
  EXPECT_EQ(back, (std::vector<float>{0.5f, 0.5f, 200 * s, 200 * s, 0.0f, 0.0f}));

  PcmBuffer twice;
  twice.append(stereo.data(), 1, 2);
  const std::vector<float> alone = {2.5f * s};
  twice.append(alone.data(), 1, 1);
  back.clear();
  twice.appendTo(back, 0, 2);
  EXPECT_EQ(back, (std::vector<float>{100 * s, 300 * s, 2 * s, 2 * s}));
}

// A buffer's frames read back as written across its chunks' edges, and the
// bytes it holds are counted while it lives and given back with it.
TEST(PcmBufferChunks, FramesReadBackAcrossChunksAndAreCountedWhileHeld) {
  const std::size_t before = PcmBuffer::bytesHeld();
  constexpr std::size_t kFrames = 100000;  // into a fourth chunk
  std::vector<std::int16_t> ramp(kFrames);
  for (std::size_t i = 0; i < kFrames; ++i) ramp[i] = std::int16_t(i % 30011 - 15000);
  {
    PcmBuffer mono;
    mono.append(ramp.data(), kFrames, 1);
    EXPECT_EQ(PcmBuffer::bytesHeld() - before, kFrames * sizeof(std::int16_t));
    std::vector<float> back;
    ASSERT_EQ(mono.appendTo(back, 0, kFrames), kFrames);
    for (std::size_t i = 0; i < kFrames; ++i) ASSERT_EQ(back[2 * i], fromSample16(ramp[i])) << "frame " << i;
  }
  EXPECT_EQ(PcmBuffer::bytesHeld(), before);
}

}  // namespace
}  // namespace plat
