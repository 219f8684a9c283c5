#pragma once
// The cloud symbol: the palo list's backdrop and the side menu's markers.

#include <string>

#include "platform/display.h"

namespace velzora {

class Nube : public plat::Clip {
 public:
  Nube(std::string name, double width, double height);
};

}  // namespace velzora
