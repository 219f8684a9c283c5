/*
 * Checks on which turns the wait says to look for events, with a pipe as the descriptor it watches
 * and times passed in by hand. It says yes on the first turn, when the descriptor can be read, on
 * the turn after a drawing, and once the look interval has run out since the last yes.
 */
#include "platform/sdl/window_event_wait.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <thread>

namespace plat {
namespace {

// A pipe stands for the display connection: what is written to it is an
// event the display sent.
class WindowEventWaitTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(pipe(display_), 0); }
  void TearDown() override {
    close(display_[0]);
    close(display_[1]);
  }
  void displaySends() { ASSERT_EQ(write(display_[1], "e", 1), 1); }
  int display_[2] = {-1, -1};
};

TEST_F(WindowEventWaitTest, LooksWhenTheDisplaySendsAfterADrawingAndNowAndThenNeverOnAStillTurn) {
  WindowEventWait wait(display_[0]);
  ASSERT_TRUE(wait.usable());
  EXPECT_TRUE(wait.wait(0, 0)) << "the first turn looks";
  EXPECT_FALSE(wait.wait(0, 10)) << "nothing came";
  displaySends();
  EXPECT_TRUE(wait.wait(0, 20));
  // Take the byte out again: a pipe left readable would answer yes by itself and hide what drew()
  // does.
  char byte = 0;
  ASSERT_EQ(read(display_[0], &byte, 1), 1);
  wait.drew();
  EXPECT_TRUE(wait.wait(0, 30)) << "a drawing's round trips may have read events";
  EXPECT_FALSE(wait.wait(0, 30 + WindowEventWait::kLookIntervalMs - 1));
  EXPECT_TRUE(wait.wait(0, 30 + WindowEventWait::kLookIntervalMs)) << "what SDL raises on its own";
}

TEST_F(WindowEventWaitTest, AWakeForAPostIsNoReasonToAskTheDisplay) {
  WindowEventWait wait(display_[0]);
  EXPECT_TRUE(wait.wait(0, 0));
  std::thread poster([&] { wait.wake(); });
  poster.join();
  EXPECT_FALSE(wait.wait(0, 1));
  displaySends();
  // With a wake and a display event both pending, the wake must not hide the event.
  wait.wake();
  EXPECT_TRUE(wait.wait(0, 2)) << "both at once";
}

TEST(WindowEventWait, WithNoDisplayConnectionItIsNotUsed) { EXPECT_FALSE(WindowEventWait(-1).usable()); }

}  // namespace
}  // namespace plat
