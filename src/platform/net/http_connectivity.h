#pragma once
// Connectivity over HTTP: a running monitor checks its URL with a HEAD
// request at every interval on a thread of its own (any 2xx or 3xx answer
// within the timeout means available) and reports on the event thread. An
// empty URL is never available and touches no network. stop() and the
// monitor's destruction are prompt and join the thread.

#include <chrono>
#include <memory>
#include <string>

#include "platform/connectivity.h"
#include "platform/event_loop.h"

namespace plat {

struct HttpConnectivityOptions {
  std::chrono::milliseconds interval{5000};
  std::chrono::milliseconds timeout{3000};
};

class HttpConnectivity final : public ConnectivityService {
 public:
  explicit HttpConnectivity(EventLoop& loop, HttpConnectivityOptions options = {});

  // Monitors may outlive the service (not the loop).
  std::unique_ptr<ConnectivityMonitor> create(std::string url) override;

 private:
  EventLoop& loop_;
  HttpConnectivityOptions options_;
};

}  // namespace plat
