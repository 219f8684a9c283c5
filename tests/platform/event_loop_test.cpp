/*
 * Tests the event loop, whose clock moves only when advanceTo is called. That call works through
 * timers, frames and posted events up to the given time, on the thread that makes it. The tests
 * write what ran into a log and compare the order. Where the constructor gets a number, it is the
 * frames per second, so 10 means a frame every 100 ms.
 */
#include "platform/event_loop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace plat {
namespace {

TEST(EventLoop, TimersRunByDueTimeThenCreationOrderWithinOneFrame) {
  EventLoop loop(10);
  std::vector<std::string> log;
  // Like a player that stops all at 499 ms and starts at 500 ms: both fall
  // between two frames and must still run stop-then-start, and a timer due
  // with a frame runs before it.
  loop.after(500, [&] { log.push_back("start@" + std::to_string(int(loop.nowMs()))); });
  loop.after(499, [&] { log.push_back("stop@" + std::to_string(int(loop.nowMs()))); });
  loop.after(200, [&] { log.push_back("a"); });
  loop.after(200, [&] { log.push_back("b"); });
  loop.onFrame([&] {
    log.push_back("frame@" + std::to_string(int(loop.nowMs())));
  });
  // The end time is included, so the timer and the frame due at exactly 500 both still run.
  loop.advanceTo(500);
  EXPECT_EQ(log, (std::vector<std::string>{"frame@100", "a", "b", "frame@200", "frame@300", "frame@400", "stop@499",
                                           "start@500", "frame@500"}));
}

TEST(EventLoop, TimerScheduledByTimerForSameInstantRunsAfterIt) {
  EventLoop loop;
  std::vector<int> log;
  loop.after(10, [&] {
    log.push_back(1);
    // Its due time is 10 as well, but it was created after the timer that logs 2, so creation
    // order puts it last.
    loop.after(0, [&] { log.push_back(3); });
  });
  loop.after(10, [&] { log.push_back(2); });
  loop.advanceTo(11);
  EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
}

TEST(EventLoop, CancelledTimerNeverRuns) {
  EventLoop loop;
  int ran = 0;
  const TimerId id = loop.after(100, [&] { ++ran; });
  EXPECT_TRUE(loop.pending(id));
  loop.cancel(id);
  EXPECT_FALSE(loop.pending(id));
  loop.advanceTo(200);
  EXPECT_EQ(ran, 0);
}

TEST(EventLoop, FrameListenersInRegistrationOrderAndNewOnesWaitForNextFrame) {
  EventLoop loop(10);  // a frame every 100 ms
  std::vector<std::string> log;
  loop.onFrame([&] { log.push_back("first"); });
  loop.onFrame([&] {
    log.push_back("second");
    // Added during the frame at 100 ms, this listener first runs at 200 ms. The next frame would
    // be at 300, beyond the 250 asked for.
    if (loop.frameCount() == 1) loop.onFrame([&] { log.push_back("late"); });
  });
  loop.advanceTo(250);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "first", "second", "late"}));
  EXPECT_EQ(loop.frameCount(), 2u);
}

TEST(EventLoop, RemovedListenerStopsAtOnceEvenMidFrame) {
  EventLoop loop(10);
  std::vector<int> log;
  // The first listener needs this id before it is known, so it captures the variable and reads it
  // when the frame comes. On later frames it removes an id that is already gone, which has no
  // effect.
  ListenerId second = 0;
  loop.onFrame([&] {
    log.push_back(1);
    loop.removeFrameListener(second);
  });
  second = loop.onFrame([&] { log.push_back(2); });
  loop.advanceTo(300);
  EXPECT_EQ(log, (std::vector<int>{1, 1, 1}));
}

TEST(EventLoop, WorkFromOtherThreadsArrivesOnlyAsPostedEvents) {
  EventLoop loop;
  std::vector<int> order;
  std::thread worker([&] {
    // The index is captured by value because the loop variable is gone when the event runs.
    for (int i = 0; i < 3; ++i) loop.post([&, i] { order.push_back(i); });
  });
  worker.join();
  EXPECT_TRUE(order.empty());  // nothing ran on the worker
  loop.advanceTo(1);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST(EventLoop, APostIntoAnEmptyQueueWakesTheDriverOnThePostingThread) {
  EventLoop loop;
  std::atomic<int> wakes{0};
  // Written on the worker and read only after join(), which orders the two, so it needs no atomic.
  std::thread::id wokenOn;
  loop.setWakeHook([&] {
    wokenOn = std::this_thread::get_id();
    ++wakes;
  });
  std::thread worker([&] {
    for (int i = 0; i < 3; ++i) loop.post([] {});
  });
  const std::thread::id workerId = worker.get_id();
  worker.join();
  EXPECT_EQ(wakes, 1);  // the later posts find work already waiting
  EXPECT_EQ(wokenOn, workerId);
  // Running the waiting events empties the queue, so the next post wakes the driver again.
  loop.advanceTo(1);
  loop.post([] {});
  EXPECT_EQ(wakes, 2);
  loop.setWakeHook(nullptr);
  // The queue must be empty here too, or the last post would cause no wake even with a hook set.
  loop.advanceTo(2);
  loop.post([] {});
  EXPECT_EQ(wakes, 2);
}

TEST(EventLoop, AfterEventHooksRunAfterEveryEventAndClockHooksBeforeTimeMoves) {
  EventLoop loop(10);
  std::vector<std::string> log;
  loop.addAfterEventHook([&] { log.push_back("after"); });
  loop.addTimeAdvanceHook([&](double to) { log.push_back("to" + std::to_string(int(to))); });
  loop.after(50, [&] { log.push_back("timer"); });
  loop.advanceTo(100);
  // The hook hears of each time before the clock gets there. The frame at 100 counts as an event
  // although nobody listens to it.
  EXPECT_EQ(log, (std::vector<std::string>{"to50", "timer", "after", "to100", "after"}));
}

TEST(EventLoop, QuitStopsTheRun) {
  EventLoop loop;
  int later = 0;
  loop.after(10, [&] { loop.quit(); });
  loop.after(20, [&] { ++later; });
  loop.advanceTo(100);
  EXPECT_TRUE(loop.quitRequested());
  EXPECT_EQ(later, 0);
}

}  // namespace
}  // namespace plat
