#pragma once
// A sound whose frames the app makes on request, block by block, on the
// event thread. It has no length and nothing to extract.

#include "platform/mixer.h"
#include "platform/sound.h"

namespace plat {

class GeneratedSound final : public Sound {
 public:
  // `remake`, when given, is told how many of the latest blocks to make
  // again (see Channel::remakeAhead).
  GeneratedSound(Mixer& mixer, BlockHandler handler, RemakeHandler remake = {})
      : mixer_(mixer), handler_(std::move(handler)), remake_(std::move(remake)) {}

  double lengthMs() const override { return 0; }
  std::size_t extract(std::vector<float>&, double, std::int64_t) const override { return 0; }
  // Start position and loop count mean nothing for an endless sound.
  std::shared_ptr<Channel> play(double = 0, int = 0, VolumeTransform transform = {}) override {
    return mixer_.playGenerated(handler_, transform, remake_);
  }

 private:
  Mixer& mixer_;
  BlockHandler handler_;
  RemakeHandler remake_;
};

}  // namespace plat
