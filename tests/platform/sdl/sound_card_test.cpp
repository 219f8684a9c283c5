/*
 * Plays a Mixer through an SdlAudioDevice, on SDL's disk driver and on a driver name SDL does not
 * know, and checks when silence closes the card and sound opens it. The test hands followVoices
 * its own times, so the idle period needs no waiting, but it does wait for the mixer's clock.
 */
#include "platform/sdl/sdl_audio_device.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "../temp_dir.h"
#include "platform/audio_format.h"

namespace plat {
namespace {

// Returns once the clock is strictly past the given frame; a clock standing still keeps it
// waiting.
void waitForClockPast(const Mixer& mixer, std::uint64_t frames) {
  while (mixer.clockFrames() <= frames) std::this_thread::yield();
}

// The card of SDL's file driver, and none at all (the silent clock).
class SoundCard : public ::testing::TestWithParam<const char*> {
 protected:
  // SDL reads these when its audio starts, so they must be set before a test builds its device.
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", GetParam(), 1);
    setenv("SDL_DISKAUDIOFILE", (dir_.path() / "card.raw").c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
  }
  // Lets the next parameter's driver be chosen afresh.
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_AUDIO); }
  TempDir dir_;
};

TEST_P(SoundCard, SilenceClosesItAndTheNextSoundOpensItWithTheClockMovingOn) {
  Mixer mixer;
  SdlAudioDevice card(mixer);
  EXPECT_EQ(card.realDevice(), std::string(GetParam()) == "disk");
  ASSERT_TRUE(card.open());
  waitForClockPast(mixer, 0);

  card.followVoices(false, SdlAudioDevice::kIdleCloseMs - 1);
  EXPECT_TRUE(card.open()) << "a sound just ended may still be heard";
  card.followVoices(false, SdlAudioDevice::kIdleCloseMs);
  EXPECT_FALSE(card.open());
  const std::uint64_t stood = mixer.clockFrames();

  auto channel = mixer.playGenerated([](std::vector<float>& block) { block.assign(512 * kChannels, 0.25f); }, {});
  mixer.pump(4096);
  card.followVoices(mixer.playingVoices() > 0, SdlAudioDevice::kIdleCloseMs + 1);
  EXPECT_TRUE(card.open());
  waitForClockPast(mixer, stood + 4096);
  EXPECT_GT(channel->positionMs(), 0) << "the sound is heard from the card opened again";

  // Restarts the count at 10 idle periods; the next call comes one millisecond short of a full
  // period later.
  card.followVoices(true, 10 * SdlAudioDevice::kIdleCloseMs);
  card.followVoices(false, 11 * SdlAudioDevice::kIdleCloseMs - 1);
  EXPECT_TRUE(card.open()) << "the silence is counted from the last sound";
}

INSTANTIATE_TEST_SUITE_P(Drivers, SoundCard, ::testing::Values("disk", "nosuchdriver"));

}  // namespace
}  // namespace plat
