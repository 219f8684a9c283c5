#pragma once
// The dance builder's side-menu clip: the app's version and a credits panel
// that a double click on its credits button reveals. Its entry buttons stand
// on the root over it.

#include <memory>
#include <string>

#include "platform/display.h"

namespace velzora {

class MenuVantal final : public plat::Clip {
 public:
  explicit MenuVantal(std::string version);

  // The slide: closed at x 700, it moves 40 a frame while open until its x
  // is 370 or less, so it rests at 340; the entries stand at x 260 while it
  // opens or is open and are parked at x 2000 otherwise.
  static constexpr double kClosedX = 700;
  static constexpr double kOpenLimitX = 370;
  static constexpr double kSlideStep = 40;
  static constexpr double kOpenRestX = 340;
  static constexpr double kEntriesX = 260;
  static constexpr double kParkedX = 2000;

  void mostrarverdad();

  plat::TextField* textoversion = nullptr;
  plat::Button* copyright = nullptr;
  plat::Clip* bexta = nullptr;

 private:
  std::unique_ptr<plat::DisplayObject> marginWindow_;
};

}  // namespace velzora
