#pragma once
// One check at a time of whether a URL answers: a HEAD request, where any
// 2xx or 3xx answer within the timeout counts. abort() from another thread
// ends a check at once.

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <string>

namespace plat {

class HttpProbe {
 public:
  explicit HttpProbe(std::chrono::milliseconds timeout);
  ~HttpProbe();
  HttpProbe(const HttpProbe&) = delete;
  HttpProbe& operator=(const HttpProbe&) = delete;

  // The thread that owns the probe. False after abort().
  bool reachable(const std::string& url);
  // Any thread; the probe stays aborted.
  void abort();

 private:
  std::chrono::milliseconds timeout_;
  CURLM* multi_;
  std::atomic<bool> aborted_{false};
};

}  // namespace plat
