#pragma once
// The one event thread of the app.
//
// Everything the app does runs here, one event at a time: posted work from
// other threads, one-shot timers, display frames. Time is a clock in ms that
// is virtual in headless runs (the driver moves it) and real otherwise.
//
// Order at one instant t:
//   1. posted events, in post order;
//   2. timers due at or before t, by due time, ties in creation order;
//   3. the display frame, when one is due at or before t: frame tickers
//      (platform work such as clip playheads), then frame listeners in
//      registration order; a listener added during a frame first runs on
//      the next frame.
// After every event the after-event hooks run (the stores commit there).

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace plat {

using TimerId = std::uint64_t;
using ListenerId = std::uint64_t;

class EventLoop {
 public:
  explicit EventLoop(double framesPerSecond = 30.0);
  EventLoop(const EventLoop&) = delete;
  EventLoop& operator=(const EventLoop&) = delete;

  // Any thread: queue work for the event thread.
  void post(std::function<void()> work);
  // Called on the posting thread when a post finds the queue empty, so a
  // driver asleep until its next deadline wakes; null for none.
  void setWakeHook(std::function<void()> wake);

  // Event thread only.
  double nowMs() const { return now_; }
  double frameIntervalMs() const { return frameInterval_; }
  std::uint64_t frameCount() const { return frames_; }

  TimerId after(double delayMs, std::function<void()> work);
  void cancel(TimerId id);
  bool pending(TimerId id) const { return keyOf_.count(id) != 0; }

  ListenerId onFrame(std::function<void()> listener);
  void removeFrameListener(ListenerId id);
  // Platform work run at the start of every frame, before the listeners.
  void addFrameTicker(std::function<void()> ticker);
  // Platform work run after every event (posted, timer or frame).
  void addAfterEventHook(std::function<void()> hook);
  // Run before the loop moves its clock to a later time; the headless audio
  // device renders up to that time here.
  void addTimeAdvanceHook(std::function<void(double toMs)> hook);

  // The earliest time at which something is due (now when posts wait).
  double nextDueMs() const;
  // Move the clock to `toMs` (never backwards) running everything due up to
  // it, in order. Returns early if quit() was called.
  void advanceTo(double toMs);
  // Run what is due now (for a real-time driver that sleeps in between).
  void runDue();

  void quit() { quit_ = true; }
  bool quitRequested() const { return quit_; }

 private:
  struct Key {
    double due = 0;
    std::uint64_t seq = 0;
    bool operator<(const Key& o) const { return due < o.due || (due == o.due && seq < o.seq); }
  };
  struct FrameListener {
    ListenerId id;
    std::function<void()> fn;
  };

  void moveClock(double toMs);
  bool runPosted();
  bool runOneTimer();
  bool runFrameIfDue();
  void afterEvent();

  double frameInterval_;
  double now_ = 0;
  double nextFrame_;
  std::uint64_t frames_ = 0;
  std::uint64_t seq_ = 0;
  bool quit_ = false;

  mutable std::mutex postMutex_;
  std::vector<std::function<void()>> posted_;
  std::function<void()> wake_;

  std::map<Key, std::pair<TimerId, std::function<void()>>> timers_;
  std::map<TimerId, Key> keyOf_;
  TimerId nextTimer_ = 1;

  std::vector<FrameListener> frameListeners_;
  ListenerId nextListener_ = 1;
  std::vector<std::function<void()>> tickers_;
  std::vector<std::function<void()>> afterEventHooks_;
  std::vector<std::function<void(double)>> timeHooks_;
};

}  // namespace plat
