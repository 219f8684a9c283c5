#pragma once
// A sound over decoded frames: an embedded asset, or the frames of a stream.

#include <functional>

#include "platform/asset_decoder.h"
#include "platform/mixer.h"
#include "platform/sound.h"

namespace plat {

class PcmSound : public Sound {
 public:
  // An asset's length and frames are all of it: reading them waits for a
  // decoder still at work. A stream's are what has loaded so far.
  enum class Reads { WholeSound, SoFar };

  // Frames still to decode: the buffer they go to and the decode that fills
  // it at the first play, length or extract.
  struct Frames {
    std::shared_ptr<const PcmBuffer> pcm;
    std::shared_ptr<PendingDecode> pending;
  };
  using Redecode = std::function<Frames()>;

  // With `pending`, decoding starts at the first play, length or extract;
  // with `redecode`, releaseFrames() drops the frames for ones made anew.
  PcmSound(Mixer& mixer, std::shared_ptr<const PcmBuffer> pcm, Reads reads = Reads::WholeSound,
           std::shared_ptr<PendingDecode> pending = nullptr, Redecode redecode = nullptr)
      : mixer_(mixer), pcm_(std::move(pcm)), reads_(reads), pending_(std::move(pending)),
        redecode_(std::move(redecode)) {}

  double lengthMs() const override;
  std::size_t extract(std::vector<float>& target, double frameCount, std::int64_t startFrame) const override;
  std::shared_ptr<Channel> play(double startMs = 0, int loops = 0, VolumeTransform transform = {}) override;
  void releaseFrames() override;
  std::shared_ptr<Channel> playAtFrame(std::uint64_t mixerFrame, VolumeTransform transform = {}) override;

  const std::shared_ptr<const PcmBuffer>& pcm() const { return pcm_; }

 private:
  void decodeIfPending() const;

  Mixer& mixer_;
  std::shared_ptr<const PcmBuffer> pcm_;
  Reads reads_;
  mutable std::shared_ptr<PendingDecode> pending_;
  Redecode redecode_;
};

}  // namespace plat
