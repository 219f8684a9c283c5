#pragma once
// What the app sees of sound: a Sound it can measure, read frames from and
// play, and the Channel that one play gives.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace plat {

// Volume 0 (silent) to 6 (six times), pan -1 (left) to 1 (right).
struct VolumeTransform {
  double volume = 1.0;
  double pan = 0.0;
  bool operator==(const VolumeTransform&) const = default;
};

class Channel {
 public:
  virtual ~Channel() = default;
  // Position in ms of what has been heard of the sound. It keeps its value
  // after stop() and at the end of the sound.
  virtual double positionMs() const = 0;
  virtual void stop() = 0;
  virtual bool playing() const = 0;
  virtual VolumeTransform volumeTransform() const = 0;
  virtual void setVolumeTransform(const VolumeTransform& transform) = 0;
  // The frame of the mixer's clock at which its first frame was rendered;
  // none before (and none for a channel that plays nothing).
  virtual std::optional<std::uint64_t> startedAtFrame() const { return std::nullopt; }
  // The frame of the mixer's clock at which frame `soundFrame` of its sound
  // is rendered, playing on as it does: none when that cannot be known yet
  // (not begun, not decoded that far, stopped, or a generated sound).
  virtual std::optional<std::uint64_t> clockFrameOf(std::uint64_t soundFrame) const {
    (void)soundFrame;
    return std::nullopt;
  }
  // A generated sound's frames made ahead and not yet begun by the sound
  // card are made again, so that a change to what it plays is heard from
  // its next block. Nothing for other sounds.
  virtual void remakeAhead() {}
};

// Plays nothing, stands at 0, and takes stop and volume without effect.
std::shared_ptr<Channel> makeIdleChannel();

class Sound {
 public:
  virtual ~Sound() = default;
  // Length of what is decoded so far (all of it, once loaded).
  virtual double lengthMs() const = 0;
  // Appends floor(frameCount) interleaved frames from startFrame on to
  // `target`: fewer where the end comes first, none from the end on.
  // Returns the number of frames appended.
  virtual std::size_t extract(std::vector<float>& target, double frameCount, std::int64_t startFrame) const = 0;
  // Always gives a channel (an idle one when nothing can play). `loops` is
  // how many times the sound plays in all; 0 and 1 both mean once.
  virtual std::shared_ptr<Channel> play(double startMs = 0, int loops = 0, VolumeTransform transform = {}) = 0;
  // Lets go of decoded frames that no channel plays, for a sound that can
  // decode them again when next played, measured or read; channels already
  // playing keep theirs. Others keep everything.
  virtual void releaseFrames() {}
  // Plays once from the start, beginning at frame `mixerFrame` of the
  // mixer's clock to the sample (at once when that is past). Sounds that
  // cannot wait for a frame start at once.
  virtual std::shared_ptr<Channel> playAtFrame(std::uint64_t mixerFrame, VolumeTransform transform = {}) {
    (void)mixerFrame;
    return play(0, 0, transform);
  }
};

}  // namespace plat
