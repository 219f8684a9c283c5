// A stop while a stream's bytes are being decoded or handed over returns at
// once: the worker that holds them is flagged, never waited for, and what
// it brings late is dropped.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "../support/hostile_mp3.h"
#include "fault_host.h"
#include "platform/asset_decoder.h"
#include "platform/decoder.h"
#include "platform/mixer.h"
#include "platform/net/curl_stream_loader.h"
#include "platform/streamed_sound.h"
#include "recording_sink.h"
#include "waiting.h"

namespace plat {
namespace {

using namespace std::chrono_literals;
using nettest::Fault;
using nettest::FaultHost;
using nettest::RecordingSink;
using nettest::runLoopUntil;

// A load ends only when it is stopped or its bytes end.
const CurlStreamOptions quick{.connectTimeout = 1000ms, .lowSpeedTime = 3600s, .minAverageBytesPerSecond = 1};

// Opened once, then held shut until the test lets it go.
class Gate {
 public:
  void arrive() {
    std::unique_lock lock(mutex_);
    if (!arrived_) {
      arrived_ = true;
      thread_ = std::this_thread::get_id();
      arrival_.set_value();
    }
    changed_.wait(lock, [&] { return open_; });
  }
  void waitForArrival() { arrival_.get_future().wait(); }
  void open() {
    {
      std::lock_guard lock(mutex_);
      open_ = true;
    }
    changed_.notify_all();
  }
  std::thread::id thread() {
    std::lock_guard lock(mutex_);
    return thread_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::promise<void> arrival_;
  bool arrived_ = false;
  bool open_ = false;
  std::thread::id thread_;
};

Gate& heldDecoding() {
  static Gate gate;
  return gate;
}

// Bytes starting "HELD" decode to nothing, and their first piece waits at the gate.
class HeldDecoder final : public Decoder {
 public:
  bool feed(std::span<const std::uint8_t>) override {
    heldDecoding().arrive();
    return true;
  }
  bool finish() override { return true; }
  const std::string& error() const override { return error_; }

 private:
  std::string error_;
};

TEST(StoppingAStream, ACancelReturnsWhileTheSinkIsStillInACall) {
  FaultHost host;
  host.put("clip", std::vector<std::uint8_t>(300000, 0x42));
  host.inject("clip", Fault::trickle(2000, 10ms));
  auto loader = std::make_unique<CurlStreamLoader>(quick);
  auto sink = std::make_shared<RecordingSink>();
  Gate gate;
  sink->whileReceiving = [&] { gate.arrive(); };
  auto handle = loader->start(host.url("clip"), sink);
  gate.waitForArrival();

  handle->cancel();  // the sink's call is still under way
  gate.open();
  EXPECT_TRUE(host.awaitAllClosed());
  loader.reset();  // joins the worker: no call is still to come
  EXPECT_EQ(sink->events(), (std::vector<std::string>{"opened", "received"}));
}

TEST(StoppingAStream, BytesAreDecodedOffTheDownloadThreadAndACloseNeverWaitsForThem) {
  registerDecoderFormat({"held", 4,
                         [](std::span<const std::uint8_t> head) { return std::string(head.begin(), head.end()) == "HELD"; },
                         [](std::shared_ptr<PcmBuffer>) { return std::make_unique<HeldDecoder>(); }});
  FaultHost host;
  std::vector<std::uint8_t> held{'H', 'E', 'L', 'D'};
  held.resize(200000, 0);
  host.put("held", held);
  host.put("plain", std::vector<std::uint8_t>(1000, 1));
  CurlStreamLoader loader(quick);
  auto probe = std::make_shared<RecordingSink>();
  auto probeHandle = loader.start(host.url("plain"), probe);
  ASSERT_TRUE(probe->waitForEnd());

  EventLoop loop;
  Mixer mixer;
  std::vector<std::string> events;
  {
    AssetDecoder decoding(1);
    auto sound = StreamedSound::create(loop, mixer, loader, host.url("held"), &decoding);
    sound->onProgress([&](std::uint64_t, std::uint64_t) { events.push_back("progress"); });
    sound->onComplete([&] { events.push_back("complete"); });
    sound->onError([&](const std::string& why) { events.push_back("error " + why); });
    heldDecoding().waitForArrival();
    EXPECT_NE(heldDecoding().thread(), probe->caller());

    sound->close();  // the decoder still holds the first bytes
    events.push_back("closed");
    heldDecoding().open();
    EXPECT_TRUE(host.awaitAllClosed(2));
  }  // the decoding worker has let go: whatever it posted is queued
  loop.advanceTo(loop.nowMs() + 1);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back(), "closed");
}

TEST(StoppingAStream, TheHostileMp3EndsInItsErrorAtOnceAndAStopDuringItReturns) {
  FaultHost host;
  host.put("hostile.mp3", testmp3::xingClaimingFrames(testmp3::Rate::Hz48000));
  host.put("hostile44.mp3", testmp3::xingClaimingFrames(testmp3::Rate::Hz44100));
  host.inject("hostile.mp3", Fault::noLength());
  CurlStreamLoader loader(quick);
  EventLoop loop;
  Mixer mixer;
  AssetDecoder decoding(2);
  for (const char* name : {"hostile.mp3", "hostile44.mp3"}) {
    std::string error;
    auto sound = StreamedSound::create(loop, mixer, loader, host.url(name), &decoding);
    sound->onError([&](const std::string& why) { error = why; });
    ASSERT_TRUE(runLoopUntil(loop, [&] { return !error.empty(); })) << name;
    EXPECT_TRUE(error.starts_with("corrupt audio")) << error;
    EXPECT_TRUE(sound->failedToLoad());
  }
  // Stopped while it loads.
  auto sound = StreamedSound::create(loop, mixer, loader, host.url("hostile.mp3"), &decoding);
  bool heard = false;
  sound->onError([&](const std::string&) { heard = true; });
  sound->onComplete([&] { heard = true; });
  ASSERT_TRUE(host.awaitRequests("hostile.mp3", 2));
  sound->close();
  loop.advanceTo(loop.nowMs() + 1);
  EXPECT_FALSE(heard);
}

}  // namespace
}  // namespace plat
