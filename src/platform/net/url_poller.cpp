/*
 * Alternates a check with an interruptible sleep until the destructor raises the stop flag.
 */
#include "platform/net/url_poller.h"

namespace plat {

UrlPoller::UrlPoller(std::string url, std::chrono::milliseconds interval, std::chrono::milliseconds timeout,
                     std::function<void(bool)> found)
    : url_(std::move(url)), interval_(interval), found_(std::move(found)), probe_(timeout), thread_([this] { run(); }) {}

UrlPoller::~UrlPoller() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  // Needed besides the notify, which reaches only the sleep between checks.
  probe_.abort();
  thread_.join();
}

void UrlPoller::run() {
  for (;;) {
    const bool reachable = probe_.reachable(url_);
    std::unique_lock lock(mutex_);
    // An aborted check also comes back false; leaving here keeps that from being reported as a
    // finding.
    if (stopping_) return;
    lock.unlock();
    found_(reachable);
    lock.lock();
    if (wake_.wait_for(lock, interval_, [this] { return stopping_; })) return;
  }
}

}  // namespace plat
