#pragma once
// Waiting in real time, bounded, for what worker threads do.

#include <chrono>
#include <functional>
#include <thread>

#include "platform/event_loop.h"

namespace nettest {

inline bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(2)) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// Drives the loop meanwhile, so that what the workers post gets delivered.
inline bool runLoopUntil(plat::EventLoop& loop, const std::function<bool()>& done,
                         std::chrono::milliseconds limit = std::chrono::seconds(3)) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    loop.advanceTo(loop.nowMs() + 5);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

inline void runLoopFor(plat::EventLoop& loop, std::chrono::milliseconds span) {
  runLoopUntil(loop, [] { return false; }, span);
}

}  // namespace nettest
