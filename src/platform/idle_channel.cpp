/*
 * Supplies a channel that is already over: its position stays 0, it never plays, and stopping it
 * or setting its volume changes nothing.
 */
#include "platform/sound.h"

namespace plat {
namespace {

class IdleChannel final : public Channel {
 public:
  double positionMs() const override { return 0; }
  void stop() override {}
  bool playing() const override { return false; }
  VolumeTransform volumeTransform() const override { return {}; }
  void setVolumeTransform(const VolumeTransform&) override {}
};

}  // namespace

std::shared_ptr<Channel> makeIdleChannel() { return std::make_shared<IdleChannel>(); }

}  // namespace plat
