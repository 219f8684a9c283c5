/*
 * Runs a CurlStreamLoader against small local hosts and checks what its sink hears, from the first
 * event to the single closing one. Each test prepares a path on the host, starts a load, waits for
 * the sink to report an end and only then reads the record, because the sink is called on another
 * thread. The parameterized suites share that sequence, one for answers that must succeed and one
 * for those that must fail. The remaining tests cover redirects, parallel loads, refused URLs and
 * connections that never get as far as an answer.
 */
#include "platform/net/curl_stream_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "fault_host.h"
#include "full_port.h"
#include "recording_sink.h"
#include "tls_host.h"

namespace plat {
namespace {

using namespace std::chrono_literals;
using nettest::Fault;
using nettest::FaultHost;
using nettest::RecordingSink;
using Clock = std::chrono::steady_clock;

constexpr std::size_t clipSize = 300000;
// This is 1048576 bytes: the 300000-byte clip fits well below it, and the oversize cases send
// twice as much, 2097152.
constexpr std::uint64_t bodyLimit = 1 << 20;

// Multiplying by 7 alone would repeat every 256 bytes, so i / 251 adds a drift: byte 0 is 0, while
// byte 256 is 1792 + 1, which wraps to 1. Blocks that are swapped or dropped therefore show up in
// a comparison. The seed shifts every byte, giving files of equal size but different content.
std::vector<std::uint8_t> pattern(std::size_t size, unsigned seed = 0) {
  std::vector<std::uint8_t> out(size);
  for (std::size_t i = 0; i < size; ++i) out[i] = std::uint8_t(i * 7 + i / 251 + seed);
  return out;
}

// Short enough for tests: a second below 1000 bytes/s is a stall.
CurlStreamOptions quick() {
  return {.connectTimeout = 1000ms,
          .lowSpeedBytesPerSecond = 1000,
          .lowSpeedTime = 1s,
          .maxBodyBytes = bodyLimit,
          .maxRedirects = 5,
          // A clip may take a second beyond the stall window.
          .minAverageBytesPerSecond = clipSize};
}

// Members are destroyed in reverse order: the handles, then the loader, whose worker is joined,
// and the host last. The host is thus still there for as long as a transfer can run.
struct Loading : ::testing::Test {
  FaultHost host;
  std::unique_ptr<CurlStreamLoader> loader = std::make_unique<CurlStreamLoader>(quick());
  std::vector<std::unique_ptr<LoadHandle>> handles;

  Loading() { host.put("clip", pattern(clipSize)); }

  // The handle stays in the fixture until the test ends, even after dropLoader(), so a test only
  // has to hold the sink.
  std::shared_ptr<RecordingSink> load(const std::string& url) {
    auto sink = std::make_shared<RecordingSink>();
    handles.push_back(loader->start(url, sink));
    return sink;
  }
  // Joins the worker: every sink call there will ever be has been made.
  void dropLoader() { loader.reset(); }
};

struct GoodCase {
  const char* name;
  Fault fault;
  // False when the host sends no Content-Length; every recorded total must then be 0 instead of
  // 300000.
  bool announced;
};
// GoogleTest finds this overload by argument type and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const GoodCase& c, std::ostream* out) { *out << c.name; }

struct GoodFiles : Loading, ::testing::WithParamInterface<GoodCase> {};

TEST_P(GoodFiles, CompleteWithEveryByteInOrderAndTheAnnouncedTotal) {
  host.inject("clip", GetParam().fault);
  auto sink = load(host.url("clip"));
  ASSERT_TRUE(sink->waitForEnd());
  // One "received" stands for the whole body, although the totals below must have more than one
  // entry, so this list does not depend on how the network splits the data.
  EXPECT_EQ(sink->events(), (std::vector<std::string>{"opened", "received", "completed"}));
  EXPECT_EQ(sink->bytes(), pattern(clipSize));
  const auto totals = sink->totals();
  EXPECT_GT(totals.size(), 1u);  // in pieces, as they arrive
  for (auto total : totals) EXPECT_EQ(total, GetParam().announced ? clipSize : 0u);
  EXPECT_FALSE(sink->overlapped());
  EXPECT_NE(sink->caller(), std::this_thread::get_id());
}

// Trickled sends 300000 bytes as 10 pieces of 30000 with 9 pauses of 10 ms, about 90 ms in all.
// That is far above both speed limits, so pauses alone must not fail a load.
INSTANTIATE_TEST_SUITE_P(Loading, GoodFiles,
                         ::testing::Values(GoodCase{"Plain", Fault{}, true},
                                           GoodCase{"WithoutLength", Fault::noLength(), false},
                                           GoodCase{"Trickled", Fault::trickle(30000, 10ms), true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(Loading, RedirectsAreFollowedToTheFile) {
  host.inject("moved", Fault::redirect("clip"));
  auto sink = load(host.url("moved"));
  ASSERT_TRUE(sink->waitForEnd());
  EXPECT_EQ(sink->events(), (std::vector<std::string>{"opened", "received", "completed"}));
  EXPECT_EQ(sink->bytes(), pattern(clipSize));
  // Exactly one request for each name shows that the redirect was followed once and nothing was
  // fetched again.
  EXPECT_EQ(host.requests("moved"), 1u);
  EXPECT_EQ(host.requests("clip"), 1u);
}

TEST_F(Loading, ManyLoadsAtOnceEachGetTheirOwnBytes) {
  std::vector<std::shared_ptr<RecordingSink>> sinks;
  // All eight loads start before the first is waited for. Their seeds, 0 to 7, make the files
  // differ at every position, so a byte delivered to the wrong sink cannot go unnoticed.
  for (unsigned i = 0; i < 8; ++i) {
    host.put("clip" + std::to_string(i), pattern(clipSize, i));
    sinks.push_back(load(host.url("clip" + std::to_string(i))));
  }
  for (unsigned i = 0; i < sinks.size(); ++i) {
    ASSERT_TRUE(sinks[i]->waitForEnd()) << i;
    EXPECT_EQ(sinks[i]->events().back(), "completed") << i;
    EXPECT_EQ(sinks[i]->bytes(), pattern(clipSize, i)) << i;
  }
}

struct FaultCase {
  const char* name;
  Fault fault;
  // Looked for as a part of the last event, so the wording around it may change freely.
  std::string reason;
  std::vector<std::string> before;  // what the load heard before failing
};
void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

struct Faults : Loading, ::testing::WithParamInterface<FaultCase> {};

TEST_P(Faults, EndInOneFailureWithItsReasonAndNothingAfter) {
  host.inject("clip", GetParam().fault);
  auto sink = load(host.url("clip"));
  ASSERT_TRUE(sink->waitForEnd());
  const auto events = sink->events();
  // This has to end the test on a mismatch: std::equal below is given no end for events and would
  // read past a shorter list.
  ASSERT_EQ(events.size(), GetParam().before.size() + 1) << testing::PrintToString(events);
  EXPECT_TRUE(std::equal(GetParam().before.begin(), GetParam().before.end(), events.begin()))
      << testing::PrintToString(events);
  EXPECT_NE(events.back().find(GetParam().reason), std::string::npos) << events.back();
  EXPECT_LE(sink->bytes().size(), bodyLimit);
  // With the worker joined, a call made after the failure would already be in the record, so
  // comparing it again proves that none came.
  dropLoader();
  EXPECT_EQ(sink->events(), events);
}

// An empty list of earlier events means the load must fail before "opened". BelowTheSpeedLimit
// sends 100 bytes every 200 ms, 500 bytes/s against a limit of 1000. TrickleJustAboveTheSpeedLimit
// sends 1200 every 500 ms, 2400 bytes/s, so the stall limit never trips; its 250 pieces would need
// about 125 seconds, and only the minimum average speed can end it.
INSTANTIATE_TEST_SUITE_P(
    Loading, Faults,
    ::testing::Values(FaultCase{"NotFound", Fault::status(404), "HTTP 404", {}},
                      FaultCase{"ServerError", Fault::status(500), "HTTP 500", {}},
                      FaultCase{"NoAnswer", Fault::silent(), "too slow", {}},
                      FaultCase{"StallAfterHeaders", Fault::stall(), "too slow", {"opened"}},
                      FaultCase{"BelowTheSpeedLimit", Fault::trickle(100, 200ms), "too slow", {"opened", "received"}},
                      // Above the stall limit, but it would take minutes.
                      FaultCase{"TrickleJustAboveTheSpeedLimit", Fault::trickle(1200, 500ms), "too slow",
                                {"opened", "received"}},
                      FaultCase{"NotHttp", Fault::raw("SSH-2.0-OpenSSH_9.2\r\n"), "not an HTTP answer", {}},
                      FaultCase{"HeaderOf300KB", Fault::hugeHeader(300000), "headers too large", {}},
                      FaultCase{"RedirectToAFile", Fault::redirect("file:///etc/hostname"), "unsupported", {}},
                      FaultCase{"Truncated", Fault::truncate(100000), "shorter than announced", {"opened", "received"}},
                      FaultCase{"ResetMidway", Fault::reset(100000), "connection lost", {"opened", "received"}},
                      // Refused before a byte of it arrives.
                      FaultCase{"OversizeAnnounced", Fault::oversize(2 * bodyLimit, true), "too large", {}},
                      FaultCase{"OversizeUnannounced", Fault::oversize(2 * bodyLimit, false), "too large",
                                {"opened", "received"}},
                      FaultCase{"RedirectLoop", Fault::redirect(), "too many redirects", {}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(Loading, ARedirectLoopIsFollowedOnlyUpToTheLimit) {
  host.inject("clip", Fault::redirect());
  auto sink = load(host.url("clip"));
  ASSERT_TRUE(sink->waitForEnd());
  // The limit is 5, so 6 requests arrive: the first one and five followed redirects. The redirect
  // in the sixth answer is not followed. They all count under "clip" because a redirect without a
  // target points to itself.
  EXPECT_EQ(host.requests("clip"), std::size_t(quick().maxRedirects + 1));
}

TEST_F(Loading, OnlyHttpUrlsAreLoadedOthersFailWithoutTouchingTheNetwork) {
  const std::string hostAndPath = host.url("clip").substr(std::string("http://").size());
  for (const std::string& url : std::vector<std::string>{"ftp://" + hostAndPath, "file:///etc/hostname", hostAndPath, ""}) {
    auto sink = load(url);
    ASSERT_TRUE(sink->waitForEnd()) << url;
    ASSERT_EQ(sink->events().size(), 1u) << url;
    EXPECT_TRUE(sink->events()[0].starts_with("failed: unsupported URL scheme")) << sink->events()[0];
    EXPECT_NE(sink->caller(), std::this_thread::get_id()) << url;  // never inside start()
  }
  EXPECT_EQ(host.requests("clip"), 0u);
}

TEST_F(Loading, AHostThatIsGoneFailsToConnect) {
  std::string url;
  {
    // Leaving the block stops this host and closes its port. The URL outlives it and names a port
    // where nothing listens, so the connection is refused rather than left hanging.
    FaultHost gone;
    url = gone.url("clip");
  }
  auto sink = load(url);
  ASSERT_TRUE(sink->waitForEnd());
  EXPECT_EQ(sink->events().size(), 1u);
  EXPECT_TRUE(sink->events().back().starts_with("failed: cannot connect")) << sink->events().back();
}

TEST_F(Loading, AHostThatNeverAnswersTheConnectionTimesOut) {
  nettest::FullPort unanswered;
  // Taken before the load starts, so the measured time covers the whole connection attempt; at
  // least 500 ms of the 1000 ms timeout must pass.
  const auto began = Clock::now();
  auto sink = load(unanswered.url());
  ASSERT_TRUE(sink->waitForEnd());
  // It waited for the timeout rather than giving up at once; libcurl's timers
  // may fire a fraction of a millisecond before the time they are set for.
  EXPECT_GE(Clock::now() - began, quick().connectTimeout / 2);
  EXPECT_EQ(sink->events().size(), 1u);
  EXPECT_TRUE(sink->events().back().starts_with("failed: connect timed out")) << sink->events().back();
}

TEST_F(Loading, AHostWithASelfSignedCertificateFailsAsAnInsecureConnection) {
  nettest::SelfSignedHost tls;
  if (!tls.running()) GTEST_SKIP() << "openssl is not installed";
  // The handshake counts towards the connect timeout, and the test host's
  // openssl may take seconds to answer on a busy machine: this test is about
  // how the handshake fails, not how fast.
  auto options = quick();
  options.connectTimeout = 60s;
  // Replaced before the first load, so no handle or sink belongs to the loader that goes away
  // here.
  loader = std::make_unique<CurlStreamLoader>(options);
  auto sink = load(tls.url("clip"));
  ASSERT_TRUE(sink->waitForEnd());
  ASSERT_EQ(sink->events().size(), 1u) << testing::PrintToString(sink->events());
  EXPECT_TRUE(sink->events()[0].starts_with("failed: secure connection failed")) << sink->events()[0];
}

}  // namespace
}  // namespace plat
