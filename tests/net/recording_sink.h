/*
 * Funnels the four sink callbacks through record(), which updates the lists and counters under one
 * mutex and then wakes the waiting test thread. The wait calls test their condition under the same
 * mutex before they sleep, so a call that came earlier still counts. The list getters return
 * copies, which a test can compare while a load is still running. whileReceiving has no lock of
 * its own and has to be set before the load starts.
 */
#pragma once
// A load sink that records what it hears, from whatever thread, and lets a
// test wait for the end of the load.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "patience.h"
#include "platform/stream_loader.h"

namespace nettest {

class RecordingSink final : public plat::LoadSink {
 public:
  // Runs inside every received() call, after it was recorded.
  std::function<void()> whileReceiving;

  void opened() override { record("opened", {}, 0); }
  void received(std::span<const std::uint8_t> bytes, std::uint64_t total) override {
    record("received", bytes, total);
    // The mutex is free again by now, so the hook may use the getters, or block, without locking
    // out the test thread.
    if (whileReceiving) whileReceiving();
  }
  void completed() override { record("completed", {}, 0); }
  void failed(const std::string& why) override { record("failed: " + why, {}, 0); }

  // Each waits up to the tests' patience.
  bool waitForEnd() {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, patience, [this] { return ended(); });
  }
  bool waitForBytes() {
    std::unique_lock lock(mutex_);
    // The end of the load also ends this wait, so true alone does not prove that bytes came.
    return changed_.wait_for(lock, patience, [this] { return !bytes_.empty() || ended(); });
  }
  bool waitForCalls(std::size_t count) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, patience, [&] { return calls_ >= count; });
  }

  // Every call, with runs of received() folded into one entry.
  std::vector<std::string> events() const {
    std::lock_guard lock(mutex_);
    return events_;
  }
  std::size_t calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
  }
  std::vector<std::uint8_t> bytes() const {
    std::lock_guard lock(mutex_);
    return bytes_;
  }
  std::vector<std::uint64_t> totals() const {
    std::lock_guard lock(mutex_);
    return totals_;
  }
  std::thread::id caller() const {
    std::lock_guard lock(mutex_);
    return caller_;
  }
  bool overlapped() const { return overlapped_; }

 private:
  // Reads events_ without locking: callers hold mutex_.
  bool ended() const {
    return !events_.empty() && (events_.back() == "completed" || events_.back().starts_with("failed"));
  }

  void record(const std::string& event, std::span<const std::uint8_t> bytes, std::uint64_t total) {
    // Counted before the lock is taken, since the mutex would line two callers up and hide that
    // they overlapped.
    if (inside_.fetch_add(1) != 0) overlapped_ = true;
    {
      std::lock_guard lock(mutex_);
      if (ended()) events_.push_back("after the end: " + event);
      else if (event != "received" || events_.empty() || events_.back() != "received") events_.push_back(event);
      // Bytes, totals and calls_ take in every call, also those folded in events_: three
      // received() calls in a row give one event but three totals.
      if (event == "received") {
        bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
        totals_.push_back(total);
      }
      ++calls_;
      caller_ = std::this_thread::get_id();
    }
    changed_.notify_all();
    inside_.fetch_sub(1);
  }

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> events_;
  std::vector<std::uint8_t> bytes_;
  std::vector<std::uint64_t> totals_;
  std::size_t calls_ = 0;
  std::thread::id caller_;
  std::atomic<int> inside_{0};
  std::atomic<bool> overlapped_{false};
};

}  // namespace nettest
