#pragma once
// A sound over decoded frames: an embedded asset, or the frames of a stream.

#include "platform/mixer.h"
#include "platform/sound.h"

namespace plat {

class PcmSound : public Sound {
 public:
  PcmSound(Mixer& mixer, std::shared_ptr<const PcmBuffer> pcm) : mixer_(mixer), pcm_(std::move(pcm)) {}

  double lengthMs() const override;
  std::size_t extract(std::vector<float>& target, double frameCount, std::int64_t startFrame) const override;
  std::shared_ptr<Channel> play(double startMs = 0, int loops = 0, VolumeTransform transform = {}) override;

  const std::shared_ptr<const PcmBuffer>& pcm() const { return pcm_; }

 private:
  Mixer& mixer_;
  std::shared_ptr<const PcmBuffer> pcm_;
};

}  // namespace plat
