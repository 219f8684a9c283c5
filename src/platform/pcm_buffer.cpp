#include "platform/pcm_buffer.h"

#include <algorithm>
#include <cstring>

#include "platform/audio_format.h"

namespace plat {

PcmBuffer::PcmBuffer(std::vector<float> interleaved, bool complete)
    : samples_(std::move(interleaved)), complete_(complete) {
  samples_.resize(samples_.size() / kChannels * kChannels);
}

void PcmBuffer::append(const float* interleaved, std::size_t frames) {
  {
    std::lock_guard lock(mutex_);
    samples_.insert(samples_.end(), interleaved, interleaved + frames * kChannels);
  }
  grew_.notify_all();
}

void PcmBuffer::markComplete() {
  {
    std::lock_guard lock(mutex_);
    complete_ = true;
  }
  grew_.notify_all();
}

void PcmBuffer::markFailed() {
  {
    std::lock_guard lock(mutex_);
    complete_ = true;
    failed_ = true;
  }
  grew_.notify_all();
}

void PcmBuffer::waitForFrames(std::size_t frames) const {
  std::unique_lock lock(mutex_);
  grew_.wait(lock, [&] { return complete_ || samples_.size() / kChannels >= frames; });
}

std::size_t PcmBuffer::frames() const {
  std::lock_guard lock(mutex_);
  return samples_.size() / kChannels;
}

bool PcmBuffer::complete() const {
  std::lock_guard lock(mutex_);
  return complete_;
}

bool PcmBuffer::failed() const {
  std::lock_guard lock(mutex_);
  return failed_;
}

std::size_t PcmBuffer::read(std::size_t first, std::size_t frames, float* out) const {
  std::lock_guard lock(mutex_);
  const std::size_t have = samples_.size() / kChannels;
  if (first >= have) return 0;
  const std::size_t n = std::min(frames, have - first);
  std::memcpy(out, samples_.data() + first * kChannels, n * kChannels * sizeof(float));
  return n;
}

std::size_t PcmBuffer::appendTo(std::vector<float>& out, std::size_t first, std::size_t frames) const {
  std::lock_guard lock(mutex_);
  const std::size_t have = samples_.size() / kChannels;
  if (first >= have) return 0;
  const std::size_t n = std::min(frames, have - first);
  const float* begin = samples_.data() + first * kChannels;
  out.insert(out.end(), begin, begin + n * kChannels);
  return n;
}

}  // namespace plat
