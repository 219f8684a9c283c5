/*
 * Plays a scripted download for each request through timers on the event loop. start copies the
 * script and schedules the opening; step then sends one chunk and ends, stalls or schedules itself
 * again. The handle is the lasting owner of a load, while timers and the list of loads hold weak
 * pointers, so a load whose handle is gone leaves its timers nothing to do.
 */
#include "platform/headless/fake_stream_loader.h"

#include <algorithm>

namespace plat {

struct FakeStreamLoader::Load {
  FakeStreamScript script;
  std::shared_ptr<LoadSink> sink;
  std::size_t sent = 0;
  bool finished = false;
};

namespace {

class FakeHandle final : public LoadHandle {
 public:
  FakeHandle(std::shared_ptr<FakeStreamLoader::Load> load, std::size_t& cancelled)
      : load_(std::move(load)), cancelled_(cancelled) {}
  ~FakeHandle() override { cancel(); }
  void cancel() override {
    // Counts a load at most once, and not at all if it had already ended, so destroying the handle
    // after completion adds nothing.
    if (!load_ || load_->finished) return;
    load_->finished = true;
    ++cancelled_;
    load_.reset();
  }

 private:
  std::shared_ptr<FakeStreamLoader::Load> load_;
  // Refers to the loader's own counter, so the loader must outlive its handles.
  std::size_t& cancelled_;
};

}  // namespace

std::unique_ptr<LoadHandle> FakeStreamLoader::start(const std::string& url, std::shared_ptr<LoadSink> sink) {
  requests_.push_back(url);
  auto load = std::make_shared<Load>();
  load->sink = std::move(sink);
  if (auto it = scripts_.find(url); it != scripts_.end()) {
    load->script = it->second;
  } else {
    // An unscripted URL fails at byte 0, after the default open delay and without opened() being
    // called.
    load->script.failAtByte = 0;
    load->script.failure = "HTTP 404";
  }
  loads_.push_back(load);
  loop_.after(load->script.openDelayMs, [this, weak = std::weak_ptr(load)] {
    auto l = weak.lock();
    if (!l || l->finished) return;
    if (l->script.failAtByte == 0u) {
      l->finished = true;
      l->sink->failed(l->script.failure);
      return;
    }
    l->sink->opened();
    step(l);
  });
  return std::make_unique<FakeHandle>(load, cancelled_);
}

void FakeStreamLoader::step(const std::shared_ptr<Load>& load) {
  const auto& s = load->script;
  const std::size_t size = s.body.size();
  // A chunk size of 0 is raised to 1 so that each step makes progress. With 10 bytes, chunks of 4
  // and failAtByte 6, the steps send 4 and then 2 bytes before failing.
  std::size_t end = std::min(size, load->sent + std::max<std::size_t>(s.chunkBytes, 1));
  if (s.failAtByte) end = std::min(end, *s.failAtByte);
  if (s.stallAtByte) end = std::min(end, *s.stallAtByte);
  if (end > load->sent) {
    load->sink->received(std::span(s.body).subspan(load->sent, end - load->sent), s.announcedTotal.value_or(size));
    load->sent = end;
  }
  if (load->finished) return;  // the sink may have cancelled
  // Tested before completion, so a failure point equal to the body's size fails the load; one
  // beyond the size is never reached.
  if (s.failAtByte && load->sent >= *s.failAtByte) {
    load->finished = true;
    load->sink->failed(s.failure);
    return;
  }
  // No timer is set here, so a stalled load stays active until it is cancelled.
  if (s.stallAtByte && load->sent >= *s.stallAtByte) return;
  if (load->sent >= size) {
    load->finished = true;
    load->sink->completed();
    return;
  }
  loop_.after(s.stepMs, [this, weak = std::weak_ptr(load)] {
    if (auto l = weak.lock(); l && !l->finished) step(l);
  });
}

std::size_t FakeStreamLoader::activeLoads() const {
  return std::size_t(std::count_if(loads_.begin(), loads_.end(), [](const std::weak_ptr<Load>& w) {
    auto l = w.lock();
    return l && !l->finished;
  }));
}

}  // namespace plat
