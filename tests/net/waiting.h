#pragma once
// Waiting for what worker threads do, up to the tests' patience.

#include <chrono>
#include <functional>
#include <thread>

#include "patience.h"
#include "platform/event_loop.h"

namespace nettest {

// Drives the loop meanwhile, so that what the workers post gets delivered.
inline bool runLoopUntil(plat::EventLoop& loop, const std::function<bool()>& done) {
  const auto until = std::chrono::steady_clock::now() + patience;
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    loop.advanceTo(loop.nowMs() + 5);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));  // leaves the workers the processor
  }
  return true;
}

}  // namespace nettest
