/*
 * Turns what a monitor finds into posted events, with a run number deciding which of them still
 * count. start and stop both move the number on, found captures it in the event, and the event
 * compares it again before it changes available or calls the handler.
 */
#include "platform/connectivity.h"

namespace plat {

ConnectivityMonitor::~ConnectivityMonitor() = default;
ConnectivityService::~ConnectivityService() = default;

StatusReports::StatusReports(EventLoop& loop) : loop_(loop) {}

void StatusReports::onStatus(std::function<void()> handler) { state_->handler = std::move(handler); }

void StatusReports::start() {
  ++state_->run;
  state_->running = true;
  state_->available = false;
  reportedInRun_ = false;
}

void StatusReports::stop() {
  ++state_->run;
  state_->running = false;
  state_->available = false;
}

void StatusReports::found(bool reachable) {
  // Finding true, true, false in one run posts two reports: the first and the change.
  if (!state_->running || (reportedInRun_ && reachable == lastReported_)) return;
  reportedInRun_ = true;
  lastReported_ = reachable;
  loop_.post([weak = std::weak_ptr<State>(state_), run = state_->run, reachable] {
    auto state = weak.lock();
    if (!state || state->run != run) return;
    state->available = reachable;
    // A copy: the handler may replace itself or drop the monitor.
    if (auto handler = state->handler) handler();
  });
}

}  // namespace plat
