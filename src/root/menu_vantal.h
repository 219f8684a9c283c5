#pragma once
// The dance builder's side-menu clip: the app's version and a credits panel
// that a double click on its credits button reveals. Its entry buttons stand
// on the root over it.

#include <string>

#include "platform/display.h"

namespace velzora {

class MenuVantal final : public plat::Clip {
 public:
  explicit MenuVantal(std::string version);

  void mostrarverdad();

  plat::TextField* textoversion = nullptr;
  plat::Button* copyright = nullptr;
  plat::Clip* bexta = nullptr;
};

}  // namespace velzora
