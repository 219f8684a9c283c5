#pragma once
// The tutorial: one page per frame, with next, previous and exit buttons.
// Only the exit goes back to page 1; any other way of hiding keeps the page.

#include "platform/display.h"

namespace velzora {

class Tutorial_78 final : public plat::Clip {
 public:
  Tutorial_78();

  void avanzar();
  void retroceder();
  void salir();

  plat::TextField* pagina = nullptr;
  plat::Button* botonavanzar = nullptr;
  plat::Button* botonretroceder = nullptr;
  plat::Button* botonsalir = nullptr;
};

}  // namespace velzora
