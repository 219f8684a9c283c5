#pragma once
// The connection indicator and the notice shown on going offline by hand.

#include <string_view>

#include "platform/display.h"

namespace velzora {

// Frame 1 the online look, frame 2 the offline look.
class VisorOnline final : public plat::Clip {
 public:
  VisorOnline();
};

class AvisoOffline_77 final : public plat::Clip {
 public:
  // The texts follow the device language, read once here.
  explicit AvisoOffline_77(std::string_view languageCode);

  void quitarmensaje01();

  plat::TextField* Titulo = nullptr;
  plat::TextField* texto00 = nullptr;
  plat::TextField* texto01 = nullptr;
  plat::TextField* texto02 = nullptr;
  plat::TextField* texto03 = nullptr;
  plat::Button* botonquitarmensaje01 = nullptr;
};

}  // namespace velzora
