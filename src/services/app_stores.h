#pragma once
// The app's stores on disk, opened on the first step of start-up: the main
// one (`abierto`, `aviso01mostrado`) and the saved dances of each palo.

#include <memory>
#include <optional>

#include "platform/local_store.h"

namespace velzora {

struct AppStores {
  std::shared_ptr<plat::LocalStore> so;
  std::shared_ptr<plat::LocalStore> mibailealegrias;
  std::shared_ptr<plat::LocalStore> mibailesolea;

  // The loops hint shows once: while the main store says it never has.
  bool loopsHintDue() const { return so->getBool("aviso01mostrado") == std::optional<bool>(false); }
  void loopsHintShown() { so->set("aviso01mostrado", true); }
};

}  // namespace velzora
