#pragma once
// Whether the app streams from its web host: the connectivity monitor's
// reports and the offline switch set it; every part that loads sound reads it.

#include <memory>
#include <string>

#include "platform/connectivity.h"

namespace velzora {

struct OnlineState {
  bool isOnline = false;
  std::string connectivityProbeUrl;
  std::unique_ptr<plat::ConnectivityMonitor> monitor;
};

}  // namespace velzora
