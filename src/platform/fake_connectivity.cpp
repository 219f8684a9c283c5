/*
 * Simulates reachability with one set of URLs shared by the service and its monitors. Each monitor
 * adds itself to the shared list when built and takes itself off when destroyed. setReachable
 * updates the set first and then tells the monitors of that URL, which read the set again and hand
 * the answer to their StatusReports.
 */
#include "platform/fake_connectivity.h"

#include <algorithm>
#include <set>
#include <vector>

namespace plat {

namespace {
class FakeMonitor;
}  // namespace

struct FakeConnectivity::Network {
  // std::less<> allows lookup by string_view without building a string.
  std::set<std::string, std::less<>> reachable;
  // Not owned; each entry is valid because the monitor's destructor removes it.
  std::vector<FakeMonitor*> monitors;

  bool isReachable(std::string_view url) const { return reachable.count(url) != 0; }
};

namespace {

class FakeMonitor final : public ConnectivityMonitor {
 public:
  FakeMonitor(EventLoop& loop, std::string url, std::shared_ptr<FakeConnectivity::Network> network)
      : url_(std::move(url)), network_(std::move(network)), reports_(loop) {
    network_->monitors.push_back(this);
  }
  ~FakeMonitor() override { std::erase(network_->monitors, this); }

  const std::string& url() const override { return url_; }
  void start() override {
    reports_.start();
    // Reads the current state, so a monitor started after setReachable still learns of it.
    reports_.found(network_->isReachable(url_));
  }
  void stop() override { reports_.stop(); }
  bool available() const override { return reports_.available(); }
  void onStatus(std::function<void()> handler) override { reports_.onStatus(std::move(handler)); }

  bool running() const { return reports_.running(); }
  void reachabilityChanged() { reports_.found(network_->isReachable(url_)); }

 private:
  std::string url_;
  // Shared ownership keeps the list alive for the destructor when the service has gone first.
  std::shared_ptr<FakeConnectivity::Network> network_;
  StatusReports reports_;
};

}  // namespace

FakeConnectivity::FakeConnectivity(EventLoop& loop) : loop_(loop), network_(std::make_shared<Network>()) {}

std::unique_ptr<ConnectivityMonitor> FakeConnectivity::create(std::string url) {
  return std::make_unique<FakeMonitor>(loop_, std::move(url), network_);
}

void FakeConnectivity::setReachable(std::string_view url, bool reachable) {
  if (url.empty()) return;
  if (reachable)
    network_->reachable.emplace(url);
  else if (auto it = network_->reachable.find(url); it != network_->reachable.end())
    network_->reachable.erase(it);
  // Nothing called in this loop may create or destroy a monitor, since that would change the
  // vector being walked.
  for (FakeMonitor* monitor : network_->monitors)
    if (monitor->url() == url) monitor->reachabilityChanged();
}

std::size_t FakeConnectivity::monitorCount() const { return network_->monitors.size(); }

std::size_t FakeConnectivity::runningCount() const {
  return std::size_t(std::count_if(network_->monitors.begin(), network_->monitors.end(),
                                   [](const FakeMonitor* m) { return m->running(); }));
}

}  // namespace plat
