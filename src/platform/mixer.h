#pragma once
// The mixer: every playing voice summed with its own gain into 44.1 kHz
// stereo float, held under full scale by the output limiter.
//
//   event thread                           device thread
//   ------------                           -------------
//   playPcm / playGenerated --new voices-->  render(out, frames)
//        (a fixed ring, no lock)               mixes the voices it holds
//   pump(): collects ended voices <--ended--   in a fixed array; reads PCM
//   and asks generated sounds for              straight from the decoded
//   blocks well ahead of need                  chunks, generated frames from
//   Channel::positionMs <--frames, atomics--   their queues
//
// render() never allocates, never calls into the app, and takes no lock the
// event thread holds for more than a few instructions: the voices reach it
// through a lock-free ring, their gains and stop flags are atomics, and the
// array it walks is its own, never resized.
//
// Time is the mixer's clock: frames rendered since it was made. A voice can
// be started at a frame of that clock, to the sample. A channel's position
// is what the listener has heard of it: its frames rendered minus the
// output latency the sound card reports (0 headless). With smoothing on, a
// read between two callbacks adds the time since the last one, capped at
// what that callback played.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/pcm_buffer.h"
#include "platform/sound.h"

namespace plat {

// Fills `block` (interleaved stereo) with the next frames of a generated
// sound. A short or empty block means "more to come", never the end.
using BlockHandler = std::function<void(std::vector<float>& block)>;
// Told that the last `blocks` blocks it made (empty ones counted) were
// dropped unheard: it makes them again from where the first of them began.
using RemakeHandler = std::function<void(std::size_t blocks)>;

// How far ahead of the sound card generated sounds are made: enough that
// the event thread can stall for a quarter of a second with no gap, while a
// change is still heard from the next block (Channel::remakeAhead).
inline constexpr std::size_t kGeneratedAheadFrames = 22050;

class Mixer {
 public:
  // Voices playing or waiting to start at once; beyond, a play is silent.
  static constexpr std::size_t kMaxVoices = 512;

  explicit Mixer(std::size_t maxRenderFrames = 4096);
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // Event thread. `atFrame`, when given, starts the voice at that frame of
  // the mixer's clock (at once if the clock is past it).
  std::shared_ptr<Channel> playPcm(std::shared_ptr<const PcmBuffer> pcm, double startMs, int loops,
                                   VolumeTransform transform, std::optional<std::uint64_t> atFrame = {});
  std::shared_ptr<Channel> playGenerated(BlockHandler handler, VolumeTransform transform, RemakeHandler remake = {});
  void stopAll();
  // With a real sound card, positions move on smoothly between two device
  // callbacks (by the time since the last one, at most what it played).
  void setPositionSmoothing(bool on);
  // Frames between what is handed to the sound card and what is heard.
  void setOutputLatencyFrames(std::uint64_t frames);
  std::uint64_t outputLatencyFrames() const;
  // Frames rendered so far: the clock that scheduled starts are given in.
  std::uint64_t clockFrames() const;
  // Device periods in which a generated sound had too few frames queued,
  // and voices that reached the device after the frame they were to start on.
  std::uint64_t underruns() const;
  // Asks every playing generated voice for blocks until it has `framesAhead`
  // frames queued; gives up on a voice after two empty blocks in a row, to
  // ask again on the next pump. Also lets go of ended voices.
  void pump(std::size_t framesAhead);
  std::size_t playingVoices() const;

  // Device thread. `frames` may be any size.
  void render(float* out, std::size_t frames);

  struct Core;  // shared with the channels

 private:
  void collectEnded();
  void renderChunk(float* out, std::size_t frames);
  std::shared_ptr<Core> core_;
  std::size_t maxChunk_;
};

}  // namespace plat
