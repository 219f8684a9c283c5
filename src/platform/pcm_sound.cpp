/*
 * Starts a deferred decode on first use and then either waits for the frames, for a whole sound,
 * or takes what is there; playing hands the mixer the buffer without waiting here.
 */
#include "platform/pcm_sound.h"

#include <cmath>
#include <cstdint>

#include "platform/audio_format.h"

namespace plat {

void PcmSound::decodeIfPending() const {
  if (!pending_) return;
  pending_->start();
  pending_.reset();
}

double PcmSound::lengthMs() const {
  decodeIfPending();
  // No buffer reaches SIZE_MAX frames, so this waits for the end of decoding, finished or failed.
  if (reads_ == Reads::WholeSound) pcm_->waitForFrames(SIZE_MAX);
  return framesToMs(double(pcm_->frames()));
}

std::size_t PcmSound::extract(std::vector<float>& target, double frameCount, std::int64_t startFrame) const {
  if (!(frameCount >= 1) || startFrame < 0) return 0;  // also rejects NaN
  decodeIfPending();
  // The cap keeps a huge or infinite count within what a 64-bit size_t can hold; 100.7 becomes 100
  // frames.
  const double wanted = std::floor(std::min(frameCount, 1e12));
  if (reads_ == Reads::WholeSound) pcm_->waitForFrames(std::size_t(startFrame) + std::size_t(wanted));
  return pcm_->appendTo(target, std::size_t(startFrame), std::size_t(wanted));
}

std::shared_ptr<Channel> PcmSound::play(double startMs, int loops, VolumeTransform transform) {
  decodeIfPending();
  return mixer_.playPcm(pcm_, startMs, loops, transform);
}

void PcmSound::releaseFrames() {
  if (!redecode_ || pending_) return;  // nothing decoded yet
  Frames fresh = redecode_();
  pcm_ = std::move(fresh.pcm);
  pending_ = std::move(fresh.pending);
}

std::shared_ptr<Channel> PcmSound::playAtFrame(std::uint64_t mixerFrame, VolumeTransform transform) {
  decodeIfPending();
  return mixer_.playPcm(pcm_, 0, 0, transform, mixerFrame);
}

}  // namespace plat
