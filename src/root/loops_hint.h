#pragma once
// The hint that points to the loops button the first time a palo with
// further loops is chosen.

#include <functional>
#include <string_view>

#include "platform/display.h"

namespace velzora {

class AvisoEncuentraMasLoops_191 final : public plat::Clip {
 public:
  // The text follows the device language, read once here; a press on the
  // cloud calls `dismiss`.
  AvisoEncuentraMasLoops_191(std::string_view languageCode, std::function<void()> dismiss);

  plat::TextField* texto01 = nullptr;
  plat::Button* nubequitar = nullptr;
};

}  // namespace velzora
