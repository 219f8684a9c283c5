#pragma once
// Decoded audio that may still be growing (a stream or an asset decodes on
// another thread) while the mixer reads it. Frames live in fixed chunks, so
// growing never moves what is there: appends and reads hold the lock only
// for a copy, never for a reallocation of the audio.

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace plat {

class PcmBuffer {
 public:
  PcmBuffer() = default;
  explicit PcmBuffer(const std::vector<float>& interleaved, bool complete = true);

  void append(const float* interleaved, std::size_t frames);
  void markComplete();
  void markFailed();

  std::size_t frames() const;
  bool complete() const;  // no more frames will come (finished or failed)
  bool failed() const;
  // For the event thread when it needs what a decoder thread is making:
  // until `frames` frames are there, or no more will come.
  void waitForFrames(std::size_t frames) const;

  // Copies up to `frames` frames from `first` into `out` (interleaved);
  // returns how many were there.
  std::size_t read(std::size_t first, std::size_t frames, float* out) const;
  // Appends frames [first, first + frames) that exist to `out`.
  std::size_t appendTo(std::vector<float>& out, std::size_t first, std::size_t frames) const;

 private:
  static constexpr std::size_t kChunkFrames = 65536;
  std::size_t copyOut(std::size_t first, std::size_t frames, float* out) const;  // under the lock

  mutable std::mutex mutex_;
  mutable std::condition_variable grew_;
  std::vector<std::unique_ptr<float[]>> chunks_;
  std::size_t frames_ = 0;
  bool complete_ = false;
  bool failed_ = false;
};

}  // namespace plat
