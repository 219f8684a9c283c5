#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "fault_host.h"
#include "platform/net/curl_stream_loader.h"
#include "recording_sink.h"
#include "waiting.h"

namespace plat {
namespace {

using namespace std::chrono_literals;
using nettest::Fault;
using nettest::FaultHost;
using nettest::RecordingSink;
using nettest::waitUntil;
using Clock = std::chrono::steady_clock;

const CurlStreamOptions quick{.connectTimeout = 1000ms, .lowSpeedTime = 1s};

struct Cancelling : ::testing::Test {
  FaultHost host;
  Cancelling() { host.put("clip", std::vector<std::uint8_t>(300000, 0x42)); }
};

TEST_F(Cancelling, MidDownloadStopsSinkCallsAndDropsTheConnection) {
  host.inject("clip", Fault::trickle(2000, 10ms));
  CurlStreamLoader loader(quick);
  auto sink = std::make_shared<RecordingSink>();
  auto handle = loader.start(host.url("clip"), sink);
  ASSERT_TRUE(sink->waitForBytes(2s));

  const auto began = Clock::now();
  handle->cancel();
  EXPECT_LT(Clock::now() - began, 100ms);
  const std::size_t calls = sink->calls();
  EXPECT_TRUE(waitUntil([&] { return host.openConnections() == 0; }));
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(sink->calls(), calls);
  EXPECT_EQ(sink->events(), (std::vector<std::string>{"opened", "received"}));
  handle->cancel();  // again: harmless
}

TEST_F(Cancelling, ASinkMayCancelItsOwnLoadFromInsideACall) {
  host.inject("clip", Fault::trickle(2000, 10ms));
  CurlStreamLoader loader(quick);
  auto sink = std::make_shared<RecordingSink>();
  std::mutex handleMutex;
  std::unique_ptr<LoadHandle> handle;
  sink->whileReceiving = [&] {
    std::lock_guard lock(handleMutex);  // waits for start() to hand the handle over
    handle->cancel();
  };
  {
    std::lock_guard lock(handleMutex);
    handle = loader.start(host.url("clip"), sink);
  }
  EXPECT_TRUE(waitUntil([&] { return host.openConnections() == 0; }));
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(sink->calls(), 2u);
  EXPECT_EQ(sink->events(), (std::vector<std::string>{"opened", "received"}));
}

TEST_F(Cancelling, AfterTheEndAndAfterTheLoaderWentIsSafe) {
  host.inject("stalled", Fault::stall());
  host.put("stalled", std::vector<std::uint8_t>(1000, 1));
  auto loader = std::make_unique<CurlStreamLoader>(quick);
  auto done = std::make_shared<RecordingSink>();
  auto stalled = std::make_shared<RecordingSink>();
  auto doneHandle = loader->start(host.url("clip"), done);
  auto stalledHandle = loader->start(host.url("stalled"), stalled);
  ASSERT_TRUE(done->waitForEnd(2s));
  doneHandle->cancel();
  ASSERT_TRUE(waitUntil([&] { return !stalled->events().empty(); }));

  // Dropping the loader ends what is still loading, at once.
  const auto began = Clock::now();
  loader.reset();
  EXPECT_LT(Clock::now() - began, 200ms);
  EXPECT_TRUE(waitUntil([&] { return host.openConnections() == 0; }));
  stalledHandle->cancel();
  EXPECT_EQ(done->events().back(), "completed");
  EXPECT_EQ(stalled->events(), (std::vector<std::string>{"opened"}));
}

}  // namespace
}  // namespace plat
