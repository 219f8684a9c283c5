#pragma once
// The frame loop's sleep on an X11 window: asleep in poll() on the display
// connection and a wake-up descriptor of its own, so a turn with nothing
// from the display does not ask SDL to look (each look reads the
// connection over and over, most of what a still screen costs). SDL is
// asked when the connection has something, after the app drew (a drawing's
// round trips may leave events read but not yet handed over), and at least
// every kLookIntervalMs for what SDL raises on its own (a signal's quit,
// the screen saver kept off). On other video drivers usable() is false and
// the loop waits in SDL as before.

#include <cstdint>

struct SDL_Window;

namespace plat {

class WindowEventWait {
 public:
  static constexpr double kLookIntervalMs = 250;

  explicit WindowEventWait(SDL_Window* window);
  // On a descriptor that stands for the display connection (-1: none).
  explicit WindowEventWait(int displayConnection);
  ~WindowEventWait();
  WindowEventWait(const WindowEventWait&) = delete;
  WindowEventWait& operator=(const WindowEventWait&) = delete;

  bool usable() const { return display_ >= 0 && wake_ >= 0; }
  // Any thread: ends the current or next wait.
  void wake();
  // Event thread: the app drew, so SDL looks on the next turn.
  void drew() { lookSoon_ = true; }
  // Sleeps up to `timeoutMs` (or until something comes); true when SDL
  // should look for events now.
  bool wait(int timeoutMs, double nowMs);

 private:
  int display_ = -1;
  int wake_ = -1;
  bool lookSoon_ = true;
  double lastLookMs_ = 0;
};

}  // namespace plat
