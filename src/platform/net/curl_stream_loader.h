#pragma once
// Streams over http and https with libcurl. One worker thread drives every
// load through one multi handle and calls the sinks from there. Every way a
// load can go wrong ends in the sink's failed() with a reason a person can
// read; dropping the loader cancels its loads and joins the worker.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/stream_loader.h"

namespace plat {

struct CurlStreamOptions {
  std::chrono::milliseconds connectTimeout{10000};
  // A load slower than this many bytes per second for lowSpeedTime ends.
  long lowSpeedBytesPerSecond = 1024;
  std::chrono::seconds lowSpeedTime{15};
  std::uint64_t maxBodyBytes = std::uint64_t{64} << 20;
  long maxRedirects = 5;
  // However steadily it trickles, a load ends once it has taken lowSpeedTime
  // plus its size (announced, else the body limit) at this average rate.
  std::uint64_t minAverageBytesPerSecond = 8192;
};

class CurlStreamLoader final : public StreamLoader {
 public:
  explicit CurlStreamLoader(CurlStreamOptions options = {});
  ~CurlStreamLoader() override;
  CurlStreamLoader(const CurlStreamLoader&) = delete;
  CurlStreamLoader& operator=(const CurlStreamLoader&) = delete;

  // Any thread. The sink hears from the worker thread, never inside start();
  // dropping the handle cancels the load.
  std::unique_ptr<LoadHandle> start(const std::string& url, std::shared_ptr<LoadSink> sink) override;

  struct Worker;  // shared with the handles, which may outlive the loader

 private:
  CurlStreamOptions options_;
  std::shared_ptr<Worker> worker_;
};

}  // namespace plat
