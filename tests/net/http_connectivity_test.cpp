#include "platform/net/http_connectivity.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "fault_host.h"
#include "waiting.h"

namespace plat {
namespace {

using namespace std::chrono_literals;
using nettest::Fault;
using nettest::FaultHost;
using nettest::runLoopUntil;

// Long enough that a check the host leaves unanswered lasts until stopped.
constexpr std::chrono::hours forever{1};

struct HttpMonitoring : ::testing::Test {
  EventLoop loop;
  FaultHost host;
  // A check ends by its answer here: a machine kept busy may hold the host back.
  HttpConnectivity service{loop, {.interval = 30ms, .timeout = nettest::patience}};
  std::vector<bool> reports;  // what available() said in each report
  std::unique_ptr<ConnectivityMonitor> monitor;

  HttpMonitoring() {
    host.put("ping", {'o', 'k'});
    host.put("pong", {'o', 'k'});
  }

  void watch(const std::string& url) {
    monitor = service.create(url);
    monitor->onStatus([this] { reports.push_back(monitor->available()); });
  }
  bool reportsReach(std::size_t count) {
    return runLoopUntil(loop, [&] { return reports.size() >= count; });
  }
};

TEST_F(HttpMonitoring, FollowsTheHostUpAndDownReportingOnlyChanges) {
  watch(host.url("ping"));
  monitor->start();
  EXPECT_TRUE(reports.empty());  // never from inside start()
  ASSERT_TRUE(reportsReach(1));
  EXPECT_TRUE(monitor->available());

  // It keeps checking and says nothing while nothing changes: a third check
  // means the findings of the first two were posted.
  ASSERT_TRUE(host.awaitRequests("ping", 3));
  loop.runDue();
  EXPECT_EQ(reports.size(), 1u);

  host.inject("ping", Fault::status(500));
  ASSERT_TRUE(reportsReach(2));
  host.inject("ping", Fault{});
  ASSERT_TRUE(reportsReach(3));
  host.stop();
  ASSERT_TRUE(reportsReach(4));
  EXPECT_EQ(reports, (std::vector<bool>{true, false, true, false}));
  EXPECT_FALSE(monitor->available());
}

TEST_F(HttpMonitoring, EveryStartIsReportedAlsoWhileRunning) {
  watch(host.url("ping"));
  monitor->start();
  ASSERT_TRUE(reportsReach(1));
  monitor->start();
  EXPECT_FALSE(monitor->available());  // unknown again until the new run's first report
  ASSERT_TRUE(reportsReach(2));
  EXPECT_EQ(reports, (std::vector<bool>{true, true}));
}

TEST_F(HttpMonitoring, NothingIsReportedAfterStopNotEvenWhatWasQueuedBefore) {
  watch(host.url("ping"));
  monitor->start();
  // A second check means the first one's finding was posted; the loop has not run.
  ASSERT_TRUE(host.awaitRequests("ping", 2));
  monitor->stop();
  loop.runDue();
  EXPECT_TRUE(reports.empty());
  EXPECT_FALSE(monitor->available());

  monitor->start();  // a new run reports again
  ASSERT_TRUE(reportsReach(1));
  EXPECT_EQ(reports, (std::vector<bool>{true}));
}

TEST_F(HttpMonitoring, AStoppedMonitorLeavesTheNetworkAlone) {
  // Stopped in the middle of a check the host holds, it has no other under way.
  host.inject("ping", Fault::silent());
  HttpConnectivity patient(loop, {.interval = 30ms, .timeout = forever});
  auto stopped = patient.create(host.url("ping"));
  stopped->start();
  ASSERT_TRUE(host.awaitRequests("ping", 1));
  stopped->stop();
  EXPECT_TRUE(host.awaitAllClosed());
  host.inject("ping", Fault{});

  // Another monitor's checks keep the time: the stopped one makes none meanwhile.
  watch(host.url("pong"));
  monitor->start();
  ASSERT_TRUE(host.awaitRequests("pong", 4));
  EXPECT_EQ(host.requests("ping"), 1u);
}

TEST_F(HttpMonitoring, AnEmptyUrlIsNeverAvailable) {
  watch("");
  monitor->start();
  // Without a URL there is no checking thread: the loop's own time is all there is.
  ASSERT_TRUE(reportsReach(1));
  loop.advanceTo(loop.nowMs() + 1000);
  monitor->start();
  ASSERT_TRUE(reportsReach(2));
  loop.advanceTo(loop.nowMs() + 1000);
  EXPECT_EQ(reports, (std::vector<bool>{false, false}));
  EXPECT_FALSE(monitor->available());
}

TEST_F(HttpMonitoring, StopAndDestructionArePromptInTheMiddleOfACheck) {
  // Checks the host holds for as long as the client stays: stop() and the
  // destruction return only by ending them.
  host.inject("ping", Fault::silent());
  HttpConnectivity patient(loop, {.interval = 30ms, .timeout = forever});
  auto stopped = patient.create(host.url("ping"));
  auto dropped = patient.create(host.url("ping"));
  stopped->start();
  dropped->start();
  ASSERT_TRUE(host.awaitRequests("ping", 2));

  stopped->stop();
  dropped.reset();
  EXPECT_TRUE(host.awaitAllClosed(2));
  EXPECT_EQ(host.requests("ping"), 2u);
}

}  // namespace
}  // namespace plat
