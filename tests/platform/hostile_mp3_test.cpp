// MP3 bytes from a hostile or broken host: decoding costs what the bytes
// hold, whatever their headers claim.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../support/hostile_mp3.h"
#include "../support/resident_memory.h"
#include "platform/decoder.h"
#include "platform/pcm_buffer.h"

namespace plat {
namespace {

using testmp3::Rate;

TEST(HostileMp3, AFileNotAt44100HzIsRefusedBeforeAnyResamplingAlongItsClaimedLength) {
  // Resampled, this file took about ten seconds of CPU before its first frame.
  auto pcm = std::make_shared<PcmBuffer>();
  std::string error;
  EXPECT_FALSE(decodeAll(testmp3::xingClaimingFrames(Rate::Hz48000), pcm, error));
  EXPECT_NE(error.find("44.1 kHz"), std::string::npos) << error;
  EXPECT_EQ(pcm->frames(), 0u);
  EXPECT_TRUE(pcm->failed());
}

TEST(HostileMp3, AClaimOfMoreFramesThanCameIsACutShortFileHoldingOnlyWhatDecoded) {
  for (const int frames : {1, 3, 12}) {
    auto pcm = std::make_shared<PcmBuffer>();
    std::string error;
    EXPECT_FALSE(decodeAll(testmp3::xingClaimingFrames(Rate::Hz44100, frames), pcm, error));
    EXPECT_EQ(error, "truncated MP3 data");
    EXPECT_LE(pcm->frames(), std::size_t(frames) * 1152);
  }
}

TEST(HostileMp3, AClaimOfMoreFramesThanCameTakesNoMemoryForThem) {
  // 0x0fffffff frames would be 1 GiB of 16-bit stereo made ready at once.
  if (!testmem::resetPeak()) GTEST_SKIP() << "no resident memory peak on this system";
  const long before = testmem::kib("VmRSS");
  auto pcm = std::make_shared<PcmBuffer>();
  std::string error;
  EXPECT_FALSE(decodeAll(testmp3::xingClaimingFrames(Rate::Hz44100, 12), pcm, error));
  EXPECT_LT(testmem::kib("VmHWM") - before, 8 * 1024);
}

TEST(HostileMp3, ATrueClaimDecodesToItsFrames) {
  auto pcm = std::make_shared<PcmBuffer>();
  std::string error;
  EXPECT_TRUE(decodeAll(testmp3::xingClaimingFrames(Rate::Hz44100, 4, 4), pcm, error)) << error;
  EXPECT_GT(pcm->frames(), 0u);
  EXPECT_LE(pcm->frames(), 4u * 1152);
}

}  // namespace
}  // namespace plat
