#pragma once
// Decoded audio that may still be growing (a stream decodes as its bytes
// arrive) while the mixer reads it. Appends and reads take a short lock.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

namespace plat {

class PcmBuffer {
 public:
  PcmBuffer() = default;
  explicit PcmBuffer(std::vector<float> interleaved, bool complete = true);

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
  mutable std::mutex mutex_;
  mutable std::condition_variable grew_;
  std::vector<float> samples_;
  bool complete_ = false;
  bool failed_ = false;
};

}  // namespace plat
