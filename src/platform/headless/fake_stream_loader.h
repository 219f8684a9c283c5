#pragma once
// A stream loader for tests, driven by the event loop's clock: each URL has
// a script of when it opens, how its bytes arrive, and how it ends.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/event_loop.h"
#include "platform/stream_loader.h"

namespace plat {

struct FakeStreamScript {
  std::vector<std::uint8_t> body;
  double openDelayMs = 5;
  double stepMs = 10;                 // between chunks
  std::size_t chunkBytes = 64 * 1024;
  std::optional<std::uint64_t> announcedTotal = {};  // default: the body's size
  std::optional<std::size_t> failAtByte = {};       // error once this many bytes were sent
  std::optional<std::size_t> stallAtByte = {};      // never sends more, never ends
  std::string failure = "connection reset";
};

class FakeStreamLoader final : public StreamLoader {
 public:
  explicit FakeStreamLoader(EventLoop& loop) : loop_(loop) {}

  void script(const std::string& url, FakeStreamScript script) { scripts_[url] = std::move(script); }
  std::unique_ptr<LoadHandle> start(const std::string& url, std::shared_ptr<LoadSink> sink) override;

  // Every URL asked for, in order.
  const std::vector<std::string>& requests() const { return requests_; }
  std::size_t activeLoads() const;
  std::size_t cancelledLoads() const { return cancelled_; }

  struct Load;

 private:
  void step(const std::shared_ptr<Load>& load);

  EventLoop& loop_;
  std::map<std::string, FakeStreamScript> scripts_;
  std::vector<std::string> requests_;
  std::vector<std::weak_ptr<Load>> loads_;
  std::size_t cancelled_ = 0;
};

}  // namespace plat
