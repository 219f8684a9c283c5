#pragma once
// The compás player's Play and Stop clips: each holds one button that wires
// its own click to the player.

#include "platform/display.h"

namespace velzora {

struct CompasPlayer;

class Play : public plat::Clip {
 public:
  explicit Play(CompasPlayer& player);
  plat::Button* botonplay = nullptr;
};

class Stop : public plat::Clip {
 public:
  explicit Stop(CompasPlayer& player);
  plat::Button* botonstop = nullptr;
};

}  // namespace velzora
