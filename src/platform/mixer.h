#pragma once
// The mixer: every playing voice summed with its own gain into 44.1 kHz
// stereo float, held under full scale by the output limiter.
//
//   event thread                         device thread
//   ------------                         -------------
//   playPcm / playGenerated  --voices-->  render(out, frames)
//   pump(): asks generated sounds            |  reads PCM and the queued
//   for blocks ahead of need ----queue-->    |  generated frames, advances
//   Channel::positionMs  <--frames heard--   |  each voice's frame count
//
// Time is measured in frames rendered: a channel's position is the count of
// its frames that render() has produced. render() never allocates, never
// calls into the app and takes only the short mixer lock; it reads PCM
// voices straight from their decoded 16-bit chunks, without their locks,
// and mixes them in place.
//
// A position is measured in frames rendered: the device counts what it
// hands to the sound card. With smoothing on, a read between two callbacks
// adds the time since the last one, capped at what that callback played.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/pcm_buffer.h"
#include "platform/sound.h"

namespace plat {

// Fills `block` (interleaved stereo) with the next frames of a generated
// sound. A short or empty block means "more to come", never the end.
using BlockHandler = std::function<void(std::vector<float>& block)>;

class Mixer {
 public:
  explicit Mixer(std::size_t maxRenderFrames = 4096);
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // Event thread.
  std::shared_ptr<Channel> playPcm(std::shared_ptr<const PcmBuffer> pcm, double startMs, int loops,
                                   VolumeTransform transform);
  std::shared_ptr<Channel> playGenerated(BlockHandler handler, VolumeTransform transform);
  void stopAll();
  // With a real sound card, positions move on smoothly between two device
  // callbacks (by the time since the last one, at most what it played).
  void setPositionSmoothing(bool on);
  // Device periods in which a generated sound had too few frames queued.
  std::uint64_t underruns() const;
  // Asks every playing generated voice for blocks until it has `framesAhead`
  // frames queued; gives up on a voice after two empty blocks in a row, to
  // ask again on the next pump. Also drops finished voices.
  void pump(std::size_t framesAhead);
  std::size_t playingVoices() const;

  // Device thread. `frames` may be any size.
  void render(float* out, std::size_t frames);

  struct Core;  // shared with the channels

 private:
  void renderChunk(float* out, std::size_t frames);
  std::shared_ptr<Core> core_;
  std::size_t maxChunk_;
};

}  // namespace plat
