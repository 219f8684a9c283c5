// The mixer between the event thread and the sound card: voices handed
// over without locks, starts on a given frame, generated sounds made far
// ahead and made again from their next block on a change.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/audio_format.h"
#include "platform/mixer.h"

namespace plat {
namespace {

// Blocks of 1000 frames, every sample the value of the block's kind.
struct KindBlocks {
  float kind = 0.25f;
  std::size_t made = 0;
  std::size_t remade = 0;
  BlockHandler handler() {
    return [this](std::vector<float>& block) {
      block.assign(1000 * kChannels, kind);
      ++made;
    };
  }
  RemakeHandler remake() {
    return [this](std::size_t blocks) { remade += blocks; };
  }
};

std::vector<float> renderFrames(Mixer& mixer, std::size_t frames, std::size_t period = 512) {
  std::vector<float> out(frames * kChannels);
  for (std::size_t done = 0; done < frames; done += period)
    mixer.render(out.data() + done * kChannels, std::min(period, frames - done));
  return out;
}

TEST(MixerGenerated, AChangeIsHeardFromTheNextBlockHoweverFarAheadItWasMade) {
  Mixer mixer;
  KindBlocks blocks;
  auto channel = mixer.playGenerated(blocks.handler(), {}, blocks.remake());
  mixer.pump(10000);
  EXPECT_EQ(blocks.made, 10u);
  const auto first = renderFrames(mixer, 1500);  // inside the second block
  blocks.kind = 0.5f;
  channel->remakeAhead();
  EXPECT_EQ(blocks.remade, 8u) << "the blocks from frame 2000 on, none begun";
  const auto next = renderFrames(mixer, 1500);
  EXPECT_EQ(first[2 * 1499], 0.25f);
  EXPECT_EQ(next[2 * 499], 0.25f) << "the block begun plays to its end";
  EXPECT_EQ(next[2 * 500], 0.5f) << "the next is made anew";
  EXPECT_EQ(mixer.underruns(), 0u);
  EXPECT_DOUBLE_EQ(channel->positionMs(), framesToMs(3000));
}

TEST(MixerGenerated, AQuarterSecondWithoutThePumpLeavesNoGap) {
  Mixer mixer;
  KindBlocks blocks;
  mixer.playGenerated(blocks.handler(), {}, blocks.remake());
  for (int period = 0; period < 100; ++period) {  // the event thread keeps up for a while
    mixer.pump(kGeneratedAheadFrames);
    renderFrames(mixer, 512);
  }
  const auto stalled = renderFrames(mixer, std::size_t(msToFrames(250)));  // then stalls
  for (float s : stalled) ASSERT_EQ(s, 0.25f);
  EXPECT_EQ(mixer.underruns(), 0u);
}

TEST(MixerScheduled, AVoiceStartsOnItsFrameOrAtOnceWhenThatIsPast) {
  Mixer mixer;
  auto pcm = std::make_shared<PcmBuffer>(std::vector<float>(4000 * kChannels, 0.5f));
  auto onTime = mixer.playPcm(pcm, 0, 0, {}, 1000);
  EXPECT_FALSE(onTime->startedAtFrame());
  const auto out = renderFrames(mixer, 1536);
  EXPECT_EQ(out[2 * 999], 0.0f);
  EXPECT_EQ(out[2 * 1000], 0.5f);
  ASSERT_TRUE(onTime->startedAtFrame());
  EXPECT_EQ(*onTime->startedAtFrame(), 1000u);
  EXPECT_DOUBLE_EQ(onTime->positionMs(), framesToMs(536));

  EXPECT_EQ(mixer.underruns(), 0u);

  auto late = mixer.playPcm(pcm, 0, 0, {}, 100);
  renderFrames(mixer, 512);
  EXPECT_EQ(*late->startedAtFrame(), 1536u);
  EXPECT_EQ(mixer.underruns(), 1u) << "a start that missed its frame is a break in the sound";
}

TEST(MixerLatency, PositionsAreWhatTheListenerHeardAndReachTheEnd) {
  Mixer mixer;
  mixer.setOutputLatencyFrames(1024);
  auto pcm = std::make_shared<PcmBuffer>(std::vector<float>(4096 * kChannels, 0.5f));
  auto channel = mixer.playPcm(pcm, 0, 0, {});
  renderFrames(mixer, 512);
  EXPECT_EQ(channel->positionMs(), 0.0) << "still in the card's buffer";
  renderFrames(mixer, 2048);
  EXPECT_DOUBLE_EQ(channel->positionMs(), framesToMs(2560 - 1024));
  renderFrames(mixer, 2048);  // the sound ends at 4096; the card drains
  renderFrames(mixer, 1024);
  EXPECT_DOUBLE_EQ(channel->positionMs(), framesToMs(4096));
}

// The event thread starts, stops and remakes sounds while the card renders
// on its own thread (run under the thread sanitizer too).
TEST(MixerThreads, TheCardRendersWhileTheEventThreadChangesEverything) {
  Mixer mixer;
  std::atomic<bool> done{false};
  std::thread card([&] {
    std::vector<float> out(256 * kChannels);
    while (!done.load()) mixer.render(out.data(), 256);
  });
  const auto waitForRenders = [&] {
    const std::uint64_t from = mixer.clockFrames();
    while (mixer.clockFrames() < from + 1024) std::this_thread::yield();
  };
  auto pcm = std::make_shared<PcmBuffer>(std::vector<float>(2000 * kChannels, 0.01f));
  KindBlocks blocks;
  auto generated = mixer.playGenerated(blocks.handler(), {}, blocks.remake());
  for (int round = 0; round < 300; ++round) {
    auto channel = mixer.playPcm(pcm, 0, 0, {0.5, 0.0}, mixer.clockFrames() + 300);
    channel->setVolumeTransform({0.2, 0.1});
    if (round % 3 == 0) channel->stop();
    mixer.pump(4000);
    if (round % 7 == 0) {
      blocks.kind = float(round % 2) * 0.1f;
      generated->remakeAhead();
    }
    (void)channel->positionMs();
  }
  mixer.stopAll();
  waitForRenders();
  waitForRenders();
  mixer.pump(0);
  EXPECT_EQ(mixer.playingVoices(), 0u);
  done = true;
  card.join();
}

}  // namespace
}  // namespace plat
