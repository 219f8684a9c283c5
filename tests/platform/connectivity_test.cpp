/*
 * Tests of connectivity monitors fed by a fake network on an event loop that moves only when told
 * to. A test sets which URLs are reachable, starts or stops monitors, then advances the loop, and
 * status reports arrive only in that last step. Each handler asks its own monitor for available(),
 * so the logs hold the state at delivery.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/event_loop.h"
#include "platform/fake_connectivity.h"

namespace plat {
namespace {

struct Connectivity : ::testing::Test {
  EventLoop loop;
  // Members are built in the order they are declared, so loop must stay above the network that
  // takes it.
  FakeConnectivity network{loop};
  const std::string url = "https://compas.example/ping";

  // A monitor whose reports are logged as what available() said in them.
  std::unique_ptr<ConnectivityMonitor> watch(const std::string& watched, std::vector<bool>& reports) {
    auto monitor = network.create(watched);
    // The handler holds the log by reference and the monitor by plain pointer, so neither may go
    // away before a report that still gets delivered.
    monitor->onStatus([&reports, m = monitor.get()] { reports.push_back(m->available()); });
    return monitor;
  }
  void run() { loop.advanceTo(loop.nowMs() + 1); }
};

TEST_F(Connectivity, EveryStartIsReportedAfterwardsAlsoWhileRunning) {
  std::vector<bool> reports;
  auto monitor = watch(url, reports);
  network.setReachable(url, true);

  monitor->start();
  EXPECT_TRUE(reports.empty());  // never from inside start()
  EXPECT_FALSE(monitor->available());
  run();
  EXPECT_EQ(reports, (std::vector<bool>{true}));
  EXPECT_TRUE(monitor->available());

  network.setReachable(url, false);  // queued, then overtaken by the restart
  // The change and the restart would make two reports of false, but only one reaches the log.
  // available() drops to false before the loop runs.
  monitor->start();
  EXPECT_TRUE(reports.size() == 1 && !monitor->available());
  run();
  EXPECT_EQ(reports, (std::vector<bool>{true, false}));
}

TEST_F(Connectivity, EachChangeWhileRunningIsReportedOnce) {
  std::vector<bool> reports;
  std::vector<bool> otherReports;
  auto monitor = watch(url, reports);
  auto twin = watch(url, reports);
  auto other = watch("https://other.example/", otherReports);
  monitor->start();
  twin->start();
  other->start();
  run();
  // The monitor and its twin share one log, so two entries mean one start report each.
  ASSERT_EQ(reports, (std::vector<bool>{false, false}));

  network.setReachable(url, true);
  network.setReachable(url, true);  // no change
  EXPECT_EQ(reports.size(), 2u);   // posted, not delivered inside setReachable
  run();
  EXPECT_EQ(reports, (std::vector<bool>{false, false, true, true}));
  EXPECT_TRUE(monitor->available() && twin->available());
  EXPECT_EQ(otherReports, (std::vector<bool>{false}));
  EXPECT_FALSE(other->available());
}

TEST_F(Connectivity, NothingIsReportedAfterStopNotEvenWhatWasQueuedBefore) {
  std::vector<bool> reports;
  auto monitor = watch(url, reports);
  monitor->start();
  network.setReachable(url, true);
  monitor->stop();
  run();
  network.setReachable(url, false);
  run();
  EXPECT_TRUE(reports.empty());
  EXPECT_FALSE(monitor->available());

  network.setReachable(url, true);
  monitor->start();  // and a stopped monitor starts again
  run();
  EXPECT_EQ(reports, (std::vector<bool>{true}));
}

TEST_F(Connectivity, AnEmptyUrlIsNeverAvailable) {
  std::vector<bool> reports;
  auto monitor = watch("", reports);
  network.setReachable("", true);
  monitor->start();
  run();
  EXPECT_EQ(reports, (std::vector<bool>{false}));
  EXPECT_FALSE(monitor->available());
}

TEST_F(Connectivity, CountsMonitorsAndToleratesOnesDroppedWithReportsPending) {
  std::vector<bool> reports;
  auto kept = watch(url, reports);
  auto dropped = watch(url, reports);
  EXPECT_EQ(network.monitorCount(), 2u);
  kept->start();
  dropped->start();
  EXPECT_EQ(network.runningCount(), 2u);
  kept->stop();
  EXPECT_EQ(network.runningCount(), 1u);

  dropped.reset();  // its start report is still queued
  EXPECT_EQ(network.monitorCount(), 1u);
  // The kept monitor was stopped before, so destroying the other while it ran takes the count from
  // 1 to 0.
  EXPECT_EQ(network.runningCount(), 0u);
  run();
  EXPECT_TRUE(reports.empty());

  // A handler may drop its own monitor.
  kept->onStatus([&] { kept.reset(); });
  // The report destroys the monitor, and with it possibly the running handler, so the code
  // delivering it must not touch the monitor afterwards.
  kept->start();
  run();
  EXPECT_EQ(kept, nullptr);
  EXPECT_EQ(network.monitorCount(), 0u);
}

}  // namespace
}  // namespace plat
