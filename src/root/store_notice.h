#pragma once
// The notice that tells the user their saves are not reaching the disk, or
// that another instance of the app uses the same data.

#include <string_view>

#include "platform/display.h"
#include "platform/store_database.h"

namespace velzora {

class AvisoAlmacen final : public plat::Clip {
 public:
  // The texts follow the device language, read once here.
  explicit AvisoAlmacen(std::string_view languageCode);

  // Shows the notice for this trouble, over everything.
  void mostrar(plat::StoreTrouble trouble);
  void quitar() { setVisible(false); }

  plat::TextField* Titulo = nullptr;
  plat::TextField* texto01 = nullptr;
  plat::TextField* texto02 = nullptr;
  plat::TextField* texto03 = nullptr;
  plat::Button* botonquitar = nullptr;

 private:
  bool spanish_;
};

}  // namespace velzora
