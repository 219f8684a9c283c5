#pragma once
// Loading the bytes of a streamed file. A loader may call the sink from any
// thread, one call at a time per load; the sound posts what the app must
// see to the event thread.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace plat {

class LoadSink {
 public:
  virtual ~LoadSink() = default;
  virtual void opened() = 0;
  // `total` is 0 when the size is not known.
  virtual void received(std::span<const std::uint8_t> bytes, std::uint64_t total) = 0;
  virtual void completed() = 0;
  virtual void failed(const std::string& why) = 0;
};

class LoadHandle {
 public:
  virtual ~LoadHandle() = default;
  // No sink call starts after cancel() returns. It never waits for a call
  // already under way on another thread; the sink drops what that brings.
  virtual void cancel() = 0;
};

class StreamLoader {
 public:
  virtual ~StreamLoader() = default;
  virtual std::unique_ptr<LoadHandle> start(const std::string& url, std::shared_ptr<LoadSink> sink) = 0;
};

}  // namespace plat
