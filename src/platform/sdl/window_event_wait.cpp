/*
 * Sleeps in poll() on two descriptors, the display connection and an eventfd. wake() makes the
 * second readable, which by itself ends the sleep without asking for a look. With no connection no
 * eventfd is made.
 */
#include "platform/sdl/window_event_wait.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>

namespace plat {

namespace {

int connectionOf(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo fails unless the version is filled in first.
  SDL_VERSION(&info.version);
  if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 && info.info.x11.display)
    return ConnectionNumber(info.info.x11.display);
#else
  (void)window;
#endif
  return -1;
}

}  // namespace

WindowEventWait::WindowEventWait(SDL_Window* window) : WindowEventWait(connectionOf(window)) {}

WindowEventWait::WindowEventWait(int displayConnection) : display_(displayConnection) {
  if (display_ >= 0) wake_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

WindowEventWait::~WindowEventWait() {
  if (wake_ >= 0) close(wake_);
}

void WindowEventWait::wake() {
  const std::uint64_t one = 1;
  if (wake_ >= 0) (void)!write(wake_, &one, sizeof one);
}

bool WindowEventWait::wait(int timeoutMs, double nowMs) {
  const double untilLook = lastLookMs_ + kLookIntervalMs - nowMs;
  const bool lookNow = lookSoon_ || untilLook <= 0;
  // Rounded up so that the look is due once the sleep ends: last look at 1000, now 1100.5, gives
  // 150 ms and not 149. Such a timeout returns false; the next call finds the look due.
  timeoutMs = lookNow ? 0 : std::min(timeoutMs, int(std::ceil(untilLook)));
  pollfd fds[2] = {{display_, POLLIN, 0}, {wake_, POLLIN, 0}};
  const int ready = poll(fds, 2, std::max(0, timeoutMs));
  if (ready > 0 && (fds[1].revents & POLLIN)) {
    // One read sets the count back to zero, so several wakes end one wait.
    std::uint64_t count = 0;
    (void)!read(wake_, &count, sizeof count);
  }
  // A signal or an error is looked into too: SDL turns a signal into its quit.
  const bool look = lookNow || ready < 0 || (ready > 0 && fds[0].revents != 0);
  if (look) {
    lookSoon_ = false;
    lastLookMs_ = nowMs;
  }
  return look;
}

}  // namespace plat
