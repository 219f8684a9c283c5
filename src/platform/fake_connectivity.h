#pragma once
// Connectivity for tests: which URLs are reachable is set by the test, and
// every monitor of a URL reports a change as a real one would (posted).
// Everything starts unreachable; an empty URL never becomes reachable.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/connectivity.h"

namespace plat {

class FakeConnectivity final : public ConnectivityService {
 public:
  explicit FakeConnectivity(EventLoop& loop);

  std::unique_ptr<ConnectivityMonitor> create(std::string url) override;
  void setReachable(std::string_view url, bool reachable);

  std::size_t monitorCount() const;
  std::size_t runningCount() const;

  // Shared with the monitors, which may outlive the service.
  struct Network;

 private:
  EventLoop& loop_;
  std::shared_ptr<Network> network_;
};

}  // namespace plat
