#pragma once
// A sound over decoded frames: an embedded asset, or the frames of a stream.

#include "platform/asset_decoder.h"
#include "platform/mixer.h"
#include "platform/sound.h"

namespace plat {

class PcmSound : public Sound {
 public:
  // An asset's length and frames are all of it: reading them waits for a
  // decoder still at work. A stream's are what has loaded so far.
  enum class Reads { WholeSound, SoFar };

  // With `pending`, decoding starts at the first play, length or extract.
  PcmSound(Mixer& mixer, std::shared_ptr<const PcmBuffer> pcm, Reads reads = Reads::WholeSound,
           std::shared_ptr<PendingDecode> pending = nullptr)
      : mixer_(mixer), pcm_(std::move(pcm)), reads_(reads), pending_(std::move(pending)) {}

  double lengthMs() const override;
  std::size_t extract(std::vector<float>& target, double frameCount, std::int64_t startFrame) const override;
  std::shared_ptr<Channel> play(double startMs = 0, int loops = 0, VolumeTransform transform = {}) override;

  const std::shared_ptr<const PcmBuffer>& pcm() const { return pcm_; }

 private:
  void decodeIfPending() const;

  Mixer& mixer_;
  std::shared_ptr<const PcmBuffer> pcm_;
  Reads reads_;
  mutable std::shared_ptr<PendingDecode> pending_;
};

}  // namespace plat
