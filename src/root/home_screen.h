#pragma once
// The home screen: the entries to the compás player and to the dance builder
// of Soleá and of Alegrías, answering a press.

#include <functional>

#include "platform/display.h"

namespace velzora {

class HomeScreen final : public plat::Clip {
 public:
  struct Entries {
    std::function<void()> compas;
    std::function<void()> solea;
    std::function<void()> alegrias;
  };
  explicit HomeScreen(Entries entries);

  // Not the palo list's buttons of the same names: these are the home's own.
  plat::Button* botonvelzora = nullptr;
  plat::Button* botonsolea = nullptr;
  plat::Button* botonalegrias = nullptr;
};

}  // namespace velzora
