/*
 * Passes stereo frames through a ring using absolute frame counts, which are masked to a slot only
 * when samples are touched. append raises written_ and remakeFrom may lower it again, while take
 * alone moves claimed_ and read_. The claim is what lets a cut and a read overlap in time: the cut
 * never goes below claimed_, so frames being mixed are not rewritten.
 */
#include "platform/generated_queue.h"

#include <algorithm>

#include "platform/audio_format.h"

namespace plat {

GeneratedQueue::GeneratedQueue(std::size_t capacityFrames) {
  // Rounds up to a power of two, so that a mask can replace a modulo: 1000 becomes 1024, and 0
  // becomes 1.
  capacity_ = 1;
  while (capacity_ < capacityFrames) capacity_ <<= 1;
  ring_ = std::make_unique<float[]>(capacity_ * kChannels);
}

void GeneratedQueue::lock() const {
  while (flag_.test_and_set(std::memory_order_acquire)) {
  }
}
void GeneratedQueue::unlock() const { flag_.clear(std::memory_order_release); }

std::size_t GeneratedQueue::queued() const {
  return std::size_t(written_.load(std::memory_order_relaxed) - read_.load(std::memory_order_acquire));
}

std::size_t GeneratedQueue::room() const { return capacity_ - queued(); }

void GeneratedQueue::markBlock(std::uint64_t at) {
  const std::uint64_t read = read_.load(std::memory_order_acquire);
  // Blocks whose successor has begun are wholly taken: no remake reaches them.
  while (marks_.size() > 1 && marks_[1] <= read) marks_.pop_front();
  marks_.push_back(at);
}

std::size_t GeneratedQueue::append(const float* interleaved, std::size_t frames) {
  frames = std::min(frames, room());
  const std::uint64_t at = written_.load(std::memory_order_relaxed);
  for (std::size_t done = 0; done < frames;) {
    const std::size_t slot = std::size_t((at + done) & (capacity_ - 1));
    // Stops at the ring's end and goes round again: with capacity 8, 4 frames at position 6 fill
    // slots 6 and 7, then 0 and 1.
    const std::size_t n = std::min(frames - done, capacity_ - slot);
    std::copy(interleaved + done * kChannels, interleaved + (done + n) * kChannels, ring_.get() + slot * kChannels);
    done += n;
  }
  // Stored after the copy, so a reader that acquires the new count also sees the samples.
  written_.store(at + frames, std::memory_order_release);
  return frames;
}

std::size_t GeneratedQueue::remakeFrom(std::uint64_t& cut) {
  lock();
  // Finds the first block starting at or after the claim. With marks 0, 100, 200 and claimed_ 150,
  // the block at 200 is dropped and the one at 100 plays on.
  auto first = std::lower_bound(marks_.begin(), marks_.end(), claimed_);
  const auto dropped = std::size_t(marks_.end() - first);
  cut = dropped > 0 ? *first : written_.load(std::memory_order_relaxed);
  if (cut < written_.load(std::memory_order_relaxed)) written_.store(cut, std::memory_order_release);
  unlock();
  marks_.erase(first, marks_.end());
  return dropped;
}

std::size_t GeneratedQueue::take(float* out, std::size_t frames, float gainL, float gainR) {
  lock();
  const std::uint64_t from = read_.load(std::memory_order_relaxed);
  const std::size_t n = std::min<std::size_t>(frames, std::size_t(written_.load(std::memory_order_acquire) - from));
  claimed_ = from + n;
  unlock();
  for (std::size_t done = 0; done < n;) {
    const std::size_t slot = std::size_t((from + done) & (capacity_ - 1));
    const std::size_t run = std::min(n - done, capacity_ - slot);
    const float* in = ring_.get() + slot * kChannels;
    float* to = out + done * kChannels;
    for (std::size_t i = 0; i < run; ++i) {
      to[2 * i] += in[2 * i] * gainL;
      to[2 * i + 1] += in[2 * i + 1] * gainR;
    }
    done += run;
  }
  // Moved only after mixing, so room() counts the frames being read as occupied and append cannot
  // overwrite them.
  read_.store(from + n, std::memory_order_release);
  return n;
}

}  // namespace plat
