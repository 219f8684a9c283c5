#pragma once
// A sound whose frames the app makes on request, block by block, on the
// event thread. It has no length and nothing to extract.

#include "platform/mixer.h"
#include "platform/sound.h"

namespace plat {

class GeneratedSound final : public Sound {
 public:
  GeneratedSound(Mixer& mixer, BlockHandler handler) : mixer_(mixer), handler_(std::move(handler)) {}

  double lengthMs() const override { return 0; }
  std::size_t extract(std::vector<float>&, double, std::int64_t) const override { return 0; }
  // Start position and loop count mean nothing for an endless sound.
  std::shared_ptr<Channel> play(double = 0, int = 0, VolumeTransform transform = {}) override {
    return mixer_.playGenerated(handler_, transform);
  }

 private:
  Mixer& mixer_;
  BlockHandler handler_;
};

}  // namespace plat
