#pragma once
// One load: its curl easy handle, what has arrived so far, and the sink
// behind a gate, so that no sink call starts once the load is cancelled.

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>

#include "platform/net/curl_stream_loader.h"
#include "platform/stream_loader.h"

namespace plat {

class CurlTransfer {
 public:
  CurlTransfer(const std::string& url, std::shared_ptr<LoadSink> sink, const CurlStreamOptions& options);
  ~CurlTransfer();
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  CURL* easy() const { return easy_; }
  // Why this load must not touch the network at all; empty when it may.
  const std::string& rejection() const { return rejection_; }

  // Worker thread: the transfer ended with `result`; tells the sink how.
  void finish(CURLcode result);
  void fail(const std::string& why);

  // Any thread, also from inside a sink call.
  void cancel();
  bool cancelled() const { return cancelled_; }

 private:
  static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* self);
  static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* self);
  static int onProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);
  bool withinOverallLimit();
  bool headersEnded();
  bool bodyArrived(std::span<const std::uint8_t> bytes);
  long responseCode() const;
  std::string describe(CURLcode result) const;

  template <class Call>
  void toSink(Call&& call) {
    {
      std::lock_guard lock(gate_);
      if (cancelled_) return;
    }
    call(*sink_);
  }

  CURL* easy_ = nullptr;
  std::shared_ptr<LoadSink> sink_;
  std::uint64_t maxBody_;
  std::uint64_t minAverage_;
  std::chrono::seconds graceTime_;
  std::chrono::steady_clock::time_point began_ = std::chrono::steady_clock::now();
  std::string rejection_;
  std::string abortReason_;  // set when one of our callbacks stops the transfer
  bool opened_ = false;
  std::uint64_t received_ = 0;
  std::uint64_t total_ = 0;
  char curlError_[CURL_ERROR_SIZE] = {};
  std::atomic<bool> cancelled_{false};
  // Held only to look at cancelled_ before a sink call, never during one.
  std::mutex gate_;
};

}  // namespace plat
