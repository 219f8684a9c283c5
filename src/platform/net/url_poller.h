#pragma once
// Checks a URL at once and then after every interval, on a thread of its
// own, handing each finding to `found` on that thread. Destruction is
// prompt, also in the middle of a check, and joins the thread.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/net/http_probe.h"

namespace plat {

class UrlPoller {
 public:
  UrlPoller(std::string url, std::chrono::milliseconds interval, std::chrono::milliseconds timeout,
            std::function<void(bool reachable)> found);
  ~UrlPoller();
  UrlPoller(const UrlPoller&) = delete;
  UrlPoller& operator=(const UrlPoller&) = delete;

 private:
  void run();

  std::string url_;
  std::chrono::milliseconds interval_;
  std::function<void(bool)> found_;
  HttpProbe probe_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;  // guarded by mutex_
  std::thread thread_;     // last: starts once the rest is ready
};

}  // namespace plat
