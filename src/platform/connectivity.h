#pragma once
// Whether the app can reach its server right now (to offer the streamed
// clips). A monitor watches one URL; its reports arrive as events of their
// own, never inside start():
//   - one report after every start (also a start while running),
//   - one on every change of availability while running,
//   - none after stop, not even one queued before it.
// The handler reads available().

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/event_loop.h"

namespace plat {

class ConnectivityMonitor {
 public:
  virtual ~ConnectivityMonitor();
  virtual const std::string& url() const = 0;
  virtual void start() = 0;
  virtual void stop() = 0;
  virtual bool available() const = 0;
  virtual void onStatus(std::function<void()> handler) = 0;
};

class ConnectivityService {
 public:
  virtual ~ConnectivityService();
  virtual std::unique_ptr<ConnectivityMonitor> create(std::string url) = 0;
};

// The report rules above, for any monitor to build on: the monitor says
// when a run starts and stops and what it finds; this posts the reports
// and drops those of an earlier run. Event thread only.
class StatusReports {
 public:
  explicit StatusReports(EventLoop& loop);

  void onStatus(std::function<void()> handler);
  // False until the first report of the current run has been delivered.
  bool available() const { return state_->available; }
  bool running() const { return state_->running; }

  // A new run; its first found() is always reported.
  void start();
  void stop();
  // What the monitor found; reported when it is the first of the run or a
  // change from the last one reported.
  void found(bool reachable);

 private:
  struct State {
    std::uint64_t run = 0;
    bool running = false;
    bool available = false;
    std::function<void()> handler;
  };

  EventLoop& loop_;
  // Posted reports hold it weakly, so a monitor may go while they wait.
  std::shared_ptr<State> state_ = std::make_shared<State>();
  bool reportedInRun_ = false;
  bool lastReported_ = false;
};

}  // namespace plat
