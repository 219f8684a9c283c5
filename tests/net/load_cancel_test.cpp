#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "fault_host.h"
#include "platform/net/curl_stream_loader.h"
#include "recording_sink.h"

namespace plat {
namespace {

using namespace std::chrono_literals;
using nettest::Fault;
using nettest::FaultHost;
using nettest::RecordingSink;

// A stalled load ends only when the loader ends it, never by a deadline of its own.
const CurlStreamOptions quick{.connectTimeout = 1000ms, .lowSpeedTime = 3600s, .minAverageBytesPerSecond = 1};

struct Cancelling : ::testing::Test {
  FaultHost host;
  Cancelling() { host.put("clip", std::vector<std::uint8_t>(300000, 0x42)); }
};

TEST_F(Cancelling, MidDownloadStopsSinkCallsAndDropsTheConnection) {
  host.inject("clip", Fault::trickle(2000, 10ms));
  auto loader = std::make_unique<CurlStreamLoader>(quick);
  auto sink = std::make_shared<RecordingSink>();
  auto handle = loader->start(host.url("clip"), sink);
  ASSERT_TRUE(sink->waitForBytes());

  handle->cancel();
  const std::size_t calls = sink->calls();
  EXPECT_TRUE(host.awaitAllClosed());
  loader.reset();  // joins the worker: no call is still to come
  EXPECT_EQ(sink->calls(), calls);
  EXPECT_EQ(sink->events(), (std::vector<std::string>{"opened", "received"}));
  handle->cancel();  // again: harmless
}

TEST_F(Cancelling, ASinkMayCancelItsOwnLoadFromInsideACall) {
  host.inject("clip", Fault::trickle(2000, 10ms));
  auto loader = std::make_unique<CurlStreamLoader>(quick);
  auto sink = std::make_shared<RecordingSink>();
  std::mutex handleMutex;
  std::unique_ptr<LoadHandle> handle;
  sink->whileReceiving = [&] {
    std::lock_guard lock(handleMutex);  // waits for start() to hand the handle over
    handle->cancel();
  };
  {
    std::lock_guard lock(handleMutex);
    handle = loader->start(host.url("clip"), sink);
  }
  ASSERT_TRUE(sink->waitForCalls(2));  // the cancel ran inside the second
  EXPECT_TRUE(host.awaitAllClosed());
  loader.reset();  // joins the worker: no call is still to come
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
  ASSERT_TRUE(done->waitForEnd());
  doneHandle->cancel();
  ASSERT_TRUE(stalled->waitForCalls(1));

  // Dropping the loader ends what is still loading, at once: the stalled
  // load would otherwise last as long as the host holds it, which is until
  // the client goes.
  loader.reset();
  EXPECT_TRUE(host.awaitAllClosed(2));
  stalledHandle->cancel();
  EXPECT_EQ(done->events().back(), "completed");
  EXPECT_EQ(stalled->events(), (std::vector<std::string>{"opened"}));
}

}  // namespace
}  // namespace plat
