/*
 * Runs events one at a time against a clock that only moves forward. advanceTo finds the next due
 * time, moves the clock there and calls runDue, which takes posts, timers and frames until none is
 * due or quit is set. postMutex_ guards just the posted queue and the wake hook; timers, listeners
 * and the clock are used without a lock and so belong to the event thread.
 */
#include "platform/event_loop.h"

#include <algorithm>
#include <limits>

namespace plat {

EventLoop::EventLoop(double framesPerSecond)
    : frameInterval_(1000.0 / (framesPerSecond > 0 ? framesPerSecond : 30.0)),
      nextFrame_(frameInterval_) {}

void EventLoop::post(std::function<void()> work) {
  std::lock_guard lock(postMutex_);
  const bool first = posted_.empty();
  posted_.push_back(std::move(work));
  // The hook runs with postMutex_ held, so it must not call post(), setWakeHook() or nextDueMs(),
  // which take the same mutex.
  if (first && wake_) wake_();
}

void EventLoop::setWakeHook(std::function<void()> wake) {
  std::lock_guard lock(postMutex_);
  wake_ = std::move(wake);
}

TimerId EventLoop::after(double delayMs, std::function<void()> work) {
  const TimerId id = nextTimer_++;
  // A negative delay counts as 0. The sequence number keeps keys unique: two calls of after(20) at
  // time 100 give {120, 0} and {120, 1}, which run in that order.
  const Key key{now_ + std::max(0.0, delayMs), seq_++};
  timers_.emplace(key, std::make_pair(id, std::move(work)));
  keyOf_.emplace(id, key);
  return id;
}

void EventLoop::cancel(TimerId id) {
  auto it = keyOf_.find(id);
  if (it == keyOf_.end()) return;
  timers_.erase(it->second);
  keyOf_.erase(it);
}

ListenerId EventLoop::onFrame(std::function<void()> listener) {
  const ListenerId id = nextListener_++;
  frameListeners_.push_back({id, std::move(listener)});
  return id;
}

void EventLoop::removeFrameListener(ListenerId id) {
  for (auto& l : frameListeners_)
    if (l.id == id) l.fn = nullptr;  // swept after the frame, so a running frame is not disturbed
}

void EventLoop::addFrameTicker(std::function<void()> ticker) { tickers_.push_back(std::move(ticker)); }
void EventLoop::addAfterEventHook(std::function<void()> hook) { afterEventHooks_.push_back(std::move(hook)); }
void EventLoop::addTimeAdvanceHook(std::function<void(double)> hook) { timeHooks_.push_back(std::move(hook)); }

double EventLoop::nextDueMs() const {
  {
    std::lock_guard lock(postMutex_);
    if (!posted_.empty()) return now_;
  }
  double due = nextFrame_;
  if (!timers_.empty()) due = std::min(due, timers_.begin()->first.due);
  return std::max(due, now_);
}

void EventLoop::moveClock(double toMs) {
  if (toMs <= now_) return;
  // Hooks run while now_ still holds the old time, so they can work over the span being crossed.
  for (auto& hook : timeHooks_) hook(toMs);
  now_ = toMs;
}

void EventLoop::afterEvent() {
  for (auto& hook : afterEventHooks_) hook();
}

bool EventLoop::runPosted() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(postMutex_);
    // Swapping lets the work run without the mutex, so it may post; what it posts lands in the
    // next batch.
    batch.swap(posted_);
  }
  for (auto& work : batch) {
    if (work) work();
    afterEvent();
  }
  return !batch.empty();
}

bool EventLoop::runOneTimer() {
  if (timers_.empty() || timers_.begin()->first.due > now_) return false;
  // The timer leaves both maps before its work runs, so cancelling its own id there does nothing,
  // and the node keeps the callable alive until it returns.
  auto node = timers_.extract(timers_.begin());
  keyOf_.erase(node.mapped().first);
  node.mapped().second();
  afterEvent();
  return true;
}

bool EventLoop::runFrameIfDue() {
  if (nextFrame_ > now_) return false;
  ++frames_;
  nextFrame_ = double(frames_ + 1) * frameInterval_;  // no drift over long runs
  for (auto& tick : tickers_) tick();
  // Listeners added by this frame's listeners wait for the next frame.
  const std::size_t count = frameListeners_.size();
  for (std::size_t i = 0; i < count; ++i) {
    auto fn = frameListeners_[i].fn;  // copy: a listener may add listeners and move the vector
    if (fn) fn();
  }
  std::erase_if(frameListeners_, [](const FrameListener& l) { return !l.fn; });
  afterEvent();
  return true;
}

void EventLoop::runDue() {
  // Posts first, then timers one at a time (a timer may post or add an
  // earlier-due timer), then the frame.
  for (;;) {
    if (quit_) return;
    if (runPosted()) continue;
    if (runOneTimer()) continue;
    if (runFrameIfDue()) continue;
    return;
  }
}

void EventLoop::advanceTo(double toMs) {
  runDue();
  while (!quit_) {
    const double due = nextDueMs();
    if (due > toMs) break;
    moveClock(due);
    runDue();
  }
  // The clock ends exactly at toMs even when nothing is due there; after quit it stays at the last
  // event.
  if (!quit_) moveClock(toMs);
}

}  // namespace plat
