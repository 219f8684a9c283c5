#pragma once
// Whether the app streams from its web host: the connectivity monitor's
// reports and the offline switch set it; every part that loads sound reads it.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/connectivity.h"

namespace velzora {

struct OnlineState {
  bool isOnline = false;
  std::string connectivityProbeUrl;
  std::unique_ptr<plat::ConnectivityMonitor> monitor;

  // Polls the probe address; each report sets the flag, then runs `reported`.
  void watchConnectivity(plat::ConnectivityService& connectivity, std::function<void()> reported) {
    monitor = connectivity.create(connectivityProbeUrl);
    monitor->onStatus([this, reported = std::move(reported)] {
      isOnline = monitor->available();
      reported();
    });
    monitor->start();
  }
  // The offline switch: no more reports until the next poll is asked for.
  void goOffline() {
    monitor->stop();
    isOnline = false;
  }
  // The next report decides; until then nothing changes.
  void pollAgain() { monitor->start(); }
};

}  // namespace velzora
