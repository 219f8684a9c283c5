#pragma once
// The loops button: opens the pattern panel of the current palo's family and
// remembers that the loops hint has done its job.

#include "platform/display.h"

namespace velzora {

class AppRoot;

class Mas_136 : public plat::Clip {
 public:
  explicit Mas_136(AppRoot& root);

  plat::Button* botonmas = nullptr;

  // The tap on botonmas.
  void mas();

 private:
  AppRoot& root_;
};

}  // namespace velzora
