#include "platform/pcm_buffer.h"

#include <algorithm>
#include <cstring>

#include "platform/audio_format.h"

namespace plat {

PcmBuffer::PcmBuffer(const std::vector<float>& interleaved, bool complete) : complete_(complete) {
  append(interleaved.data(), interleaved.size() / kChannels);
}

void PcmBuffer::append(const float* interleaved, std::size_t frames) {
  {
    std::lock_guard lock(mutex_);
    while (frames > 0) {
      const std::size_t at = frames_ % kChunkFrames;
      if (at == 0 && frames_ / kChunkFrames == chunks_.size())
        chunks_.push_back(std::make_unique<float[]>(kChunkFrames * kChannels));
      const std::size_t n = std::min(frames, kChunkFrames - at);
      std::memcpy(chunks_[frames_ / kChunkFrames].get() + at * kChannels, interleaved, n * kChannels * sizeof(float));
      frames_ += n;
      interleaved += n * kChannels;
      frames -= n;
    }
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
  grew_.wait(lock, [&] { return complete_ || frames_ >= frames; });
}

std::size_t PcmBuffer::frames() const {
  std::lock_guard lock(mutex_);
  return frames_;
}

bool PcmBuffer::complete() const {
  std::lock_guard lock(mutex_);
  return complete_;
}

bool PcmBuffer::failed() const {
  std::lock_guard lock(mutex_);
  return failed_;
}

std::size_t PcmBuffer::copyOut(std::size_t first, std::size_t frames, float* out) const {
  if (first >= frames_) return 0;
  const std::size_t total = std::min(frames, frames_ - first);
  for (std::size_t done = 0; done < total;) {
    const std::size_t at = (first + done) % kChunkFrames;
    const std::size_t n = std::min(total - done, kChunkFrames - at);
    std::memcpy(out + done * kChannels, chunks_[(first + done) / kChunkFrames].get() + at * kChannels,
                n * kChannels * sizeof(float));
    done += n;
  }
  return total;
}

std::size_t PcmBuffer::read(std::size_t first, std::size_t frames, float* out) const {
  std::lock_guard lock(mutex_);
  return copyOut(first, frames, out);
}

std::size_t PcmBuffer::appendTo(std::vector<float>& out, std::size_t first, std::size_t frames) const {
  std::lock_guard lock(mutex_);
  if (first >= frames_) return 0;
  const std::size_t size = out.size();
  out.resize(size + std::min(frames, frames_ - first) * kChannels);
  return copyOut(first, frames, out.data() + size);
}

}  // namespace plat
