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
using nettest::runLoopFor;
using nettest::runLoopUntil;
using nettest::waitUntil;
using Clock = std::chrono::steady_clock;

struct HttpMonitoring : ::testing::Test {
  EventLoop loop;
  FaultHost host;
  HttpConnectivity service{loop, {.interval = 30ms, .timeout = 500ms}};
  std::vector<bool> reports;  // what available() said in each report
  std::unique_ptr<ConnectivityMonitor> monitor;

  HttpMonitoring() { host.put("ping", {'o', 'k'}); }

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

  runLoopFor(loop, 200ms);
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_GE(host.requests("ping"), 3u);  // it kept checking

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
  ASSERT_TRUE(waitUntil([&] { return host.requests("ping") >= 2; }));
  monitor->stop();
  runLoopFor(loop, 150ms);
  EXPECT_TRUE(reports.empty());
  EXPECT_FALSE(monitor->available());

  monitor->start();
  ASSERT_TRUE(reportsReach(1));
  monitor->stop();
  const std::size_t checks = host.requests("ping");
  host.inject("ping", Fault::status(404));
  runLoopFor(loop, 150ms);
  EXPECT_EQ(reports, (std::vector<bool>{true}));
  EXPECT_EQ(host.requests("ping"), checks);  // a stopped monitor leaves the network alone
}

TEST_F(HttpMonitoring, AnEmptyUrlIsNeverAvailable) {
  watch("");
  monitor->start();
  ASSERT_TRUE(reportsReach(1));
  runLoopFor(loop, 150ms);
  monitor->start();
  ASSERT_TRUE(reportsReach(2));
  runLoopFor(loop, 100ms);
  EXPECT_EQ(reports, (std::vector<bool>{false, false}));
  EXPECT_FALSE(monitor->available());
}

TEST_F(HttpMonitoring, StopAndDestructionArePromptInTheMiddleOfACheck) {
  host.inject("ping", Fault::silent());
  HttpConnectivity patient(loop);  // the default timeout, far longer than the wait allowed below
  auto stopped = patient.create(host.url("ping"));
  auto dropped = patient.create(host.url("ping"));
  stopped->start();
  dropped->start();
  ASSERT_TRUE(runLoopUntil(loop, [&] { return host.openConnections() == 2; }));

  auto began = Clock::now();
  stopped->stop();
  EXPECT_LT(Clock::now() - began, 200ms);
  began = Clock::now();
  dropped.reset();
  EXPECT_LT(Clock::now() - began, 200ms);
  EXPECT_TRUE(runLoopUntil(loop, [&] { return host.openConnections() == 0; }));
}

}  // namespace
}  // namespace plat
