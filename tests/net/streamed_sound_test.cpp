// The platform's streamed sound over the real HTTP path.

#include "platform/streamed_sound.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fault_host.h"
#include "platform/mixer.h"
#include "platform/net/curl_stream_loader.h"
#include "platform/wav_codec.h"
#include "waiting.h"

namespace plat {
namespace {

using namespace std::chrono_literals;
using nettest::Fault;
using nettest::FaultHost;
using nettest::runLoopUntil;

struct StreamingOverHttp : ::testing::Test {
  EventLoop loop;
  Mixer mixer;
  FaultHost host;
  CurlStreamLoader loader{{.connectTimeout = 1000ms, .lowSpeedTime = 1s}};
  // Interleaved stereo: 44100 samples are 22050 frames, which last 500 ms at 44100 Hz.
  std::vector<std::uint8_t> wav = encodeWav(std::vector<float>(2 * 22050, 0.25f));  // half a second
  std::vector<std::string> events;
  std::uint64_t lastLoaded = 0;
  std::uint64_t lastTotal = 0;

  StreamingOverHttp() { host.put("clip.wav", wav); }

  // The handlers write into the fixture, so the sound must not outlive it; the tests keep it in a
  // local variable. The progress marks are shared too, which makes this good for one sound per
  // test.
  std::shared_ptr<StreamedSound> listen(const std::string& url) {
    auto sound = StreamedSound::create(loop, mixer, loader, url);
    sound->onOpen([this] { events.push_back("open"); });
    sound->onProgress([this](std::uint64_t loaded, std::uint64_t total) {
      // Successive progress reports fold into one entry, so the expected list does not depend on
      // how the network splits the file.
      if (events.empty() || events.back() != "progress") events.push_back("progress");
      // Each report has to bring more than the one before, and the first more than zero.
      EXPECT_GT(loaded, lastLoaded);
      lastLoaded = loaded;
      lastTotal = total;
    });
    sound->onComplete([this] { events.push_back("complete"); });
    sound->onError([this](const std::string& why) { events.push_back("error " + why); });
    return sound;
  }
  // True for an error as well as for completion; only running out of patience gives false. The
  // tests look at the events to tell which end it was.
  bool ended() {
    return runLoopUntil(loop, [&] {
      return !events.empty() && (events.back() == "complete" || events.back().starts_with("error"));
    });
  }
};

TEST_F(StreamingOverHttp, AWavFileOpensProgressesAndCompletesWithItsLength) {
  host.inject("clip.wav", Fault::trickle(20000, 5ms));
  auto sound = listen(host.url("clip.wav"));
  ASSERT_TRUE(ended());
  EXPECT_EQ(events, (std::vector<std::string>{"open", "progress", "complete"}));
  EXPECT_EQ(lastLoaded, wav.size());
  EXPECT_EQ(lastTotal, wav.size());
  EXPECT_TRUE(sound->loaded());
  // 22050 frames / 44100 Hz * 1000 = 500 ms.
  EXPECT_DOUBLE_EQ(sound->lengthMs(), 500.0);
}

TEST_F(StreamingOverHttp, CorruptBytesEndInTheErrorEvent) {
  host.inject("clip.wav", Fault::corrupt());
  auto sound = listen(host.url("clip.wav"));
  ASSERT_TRUE(ended());
  ASSERT_FALSE(events.empty());
  // Only the beginning is compared, and the whole message is printed when it differs.
  EXPECT_TRUE(events.back().starts_with("error corrupt audio")) << events.back();
  EXPECT_TRUE(sound->failedToLoad());
}

}  // namespace
}  // namespace plat
