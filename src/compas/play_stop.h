#pragma once
// The compás player's Play and Stop clips: each holds one button that wires
// its own click to the root.

#include "platform/display.h"

namespace velzora {

class AppRoot;

class Play : public plat::Clip {
 public:
  explicit Play(AppRoot& root);
  plat::Button* botonplay = nullptr;
};

class Stop : public plat::Clip {
 public:
  explicit Stop(AppRoot& root);
  plat::Button* botonstop = nullptr;
};

}  // namespace velzora
