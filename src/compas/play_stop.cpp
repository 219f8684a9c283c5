/*
 * Builds the two round clips, each filled by a single button of the same size, whose click goes
 * straight to the player: playaction for one, stopaction for the other.
 */
#include "compas/play_stop.h"

#include <memory>

#include "compas/compas_player.h"

namespace velzora {
namespace {

constexpr double kSide = 140;

plat::Button& addRoundButton(plat::Clip& clip, const char* name, const char* label, std::uint32_t fill) {
  clip.setWidth(kSide);
  clip.setHeight(kSide);
  auto& button = clip.addChild(std::make_unique<plat::Button>(name, label));
  button.setWidth(kSide);
  button.setHeight(kSide);
  button.setFill(fill);
  return button;
}

}  // namespace

Play::Play(CompasPlayer& player) : plat::Clip("movieplay", 1) {
  botonplay = &addRoundButton(*this, "botonplay", "", 0x2E8B57FF);
  botonplay->setArt("play");
  // The handler keeps a reference to the player, so the player has to outlive the button.
  botonplay->on(plat::MouseEventType::Click, [&player](plat::MouseEvent&) { player.playaction(); });
}

Stop::Stop(CompasPlayer& player) : plat::Clip("moviestop", 1) {
  botonstop = &addRoundButton(*this, "botonstop", "", 0xB22222FF);
  botonstop->setArt("stop");
  botonstop->on(plat::MouseEventType::Click, [&player](plat::MouseEvent&) { player.stopaction(); });
}

}  // namespace velzora
