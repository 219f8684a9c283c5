#pragma once
// Decoded audio that may still be growing (a stream or an asset decodes on
// another thread) while the mixer reads it. Frames are kept as 16-bit
// samples at the sound's own channel count (mono or stereo), in fixed
// chunks that never move once written.
//
// One thread at a time appends. It fills chunk memory first, then publishes
// the new frame count with a release store; a reader that loads the count
// with acquire sees every frame below it. Readers take no lock: the mixer
// reads straight from the chunks on the device thread. The chunk table grows
// by publishing a larger copy; earlier tables stay alive with the buffer, so
// a reader still holding one reads valid slots.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace plat {

class PcmBuffer {
 public:
  PcmBuffer() = default;
  // Stereo float frames, stored as 16-bit stereo.
  explicit PcmBuffer(const std::vector<float>& interleaved, bool complete = true);
  ~PcmBuffer();
  PcmBuffer(const PcmBuffer&) = delete;
  PcmBuffer& operator=(const PcmBuffer&) = delete;

  // The writer. The first frames fix the channel count (1 or 2); frames of
  // the other count are doubled or mixed down to it.
  void append(const float* interleaved, std::size_t frames, int channels = 2);
  void append(const std::int16_t* interleaved, std::size_t frames, int channels);
  // The writer: about `frames` frames of `channels` will come in all (the
  // channel count is fixed here unless frames already fixed it). Their
  // chunks are mapped as one run of pages, made in one go rather than one
  // fault a page as frames land; chunks left unused when the buffer ends are
  // let go then.
  void expect(std::size_t frames, int channels);
  void markComplete();
  void markFailed();

  std::size_t frames() const { return frames_.load(std::memory_order_acquire); }
  int channels() const;  // 2 until the first frames fix it
  std::size_t bytes() const { return frames() * std::size_t(channels()) * sizeof(std::int16_t); }
  // The decoded bytes all buffers of the process hold, for memory figures.
  static std::size_t bytesHeld();
  bool complete() const { return complete_.load(std::memory_order_acquire); }  // no more frames will come
  bool failed() const { return failed_.load(std::memory_order_acquire); }
  // For the event thread when it needs what a decoder thread is making:
  // until `frames` frames are there, or no more will come.
  void waitForFrames(std::size_t frames) const;

  // Copies up to `frames` frames from `first` into `out` as float stereo;
  // returns how many were there.
  std::size_t read(std::size_t first, std::size_t frames, float* out) const;
  // Appends frames [first, first + frames) that exist to `out`, as float stereo.
  std::size_t appendTo(std::vector<float>& out, std::size_t first, std::size_t frames) const;
  // The device thread: adds up to `frames` frames from `first` on, times the
  // gains, to float stereo `out`; returns how many were there. It takes no
  // lock and allocates nothing.
  std::size_t mixInto(float* out, std::size_t first, std::size_t frames, float gainL, float gainR) const;

 private:
  static constexpr std::size_t kChunkFrames = 32768;
  struct Table {
    explicit Table(std::size_t n) : capacity(n), slots(new const std::int16_t*[n]) {}
    std::size_t capacity;
    std::unique_ptr<const std::int16_t*[]> slots;
  };

  // Calls run(samples, n, done, mono) for each stretch of published frames
  // in [first, first + frames), `done` frames into it; returns the frames seen.
  template <class Run>
  std::size_t forEachStretch(std::size_t first, std::size_t frames, Run&& run) const;
  // The writer's next samples: room for at least one frame in the last chunk.
  std::int16_t* reserve(std::size_t& room);
  void publish(std::size_t frames);
  void notifyGrown();

  std::atomic<std::size_t> frames_{0};
  std::atomic<int> channels_{0};
  std::atomic<const Table*> table_{nullptr};
  std::atomic<bool> complete_{false};
  std::atomic<bool> failed_{false};
  // Chunks are pages mapped for this buffer alone: let go, they return to
  // the system at once. From the heap, a released sound's chunks would leave
  // holes the allocator keeps, and the process would stay at the highest
  // mark of decoded sound it ever held.
  struct Unmap {
    std::size_t bytes;
    void operator()(std::int16_t* samples) const noexcept;
  };
  using Mapping = std::unique_ptr<std::int16_t[], Unmap>;
  static Mapping mapPages(std::size_t samples, std::size_t filled = 0);
  void releaseUnusedChunks();

  // The writer's own: every mapping and table made, freed with the buffer,
  // and where each chunk made so far starts (a mapping holds one or more).
  std::vector<Mapping> mappings_;
  std::vector<std::int16_t*> chunks_;
  std::vector<std::unique_ptr<Table>> tables_;
  std::size_t written_ = 0;

  mutable std::mutex waitMutex_;
  mutable std::condition_variable grew_;
};

}  // namespace plat
