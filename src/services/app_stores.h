#pragma once
// The app's stores on disk, opened on the first step of start-up: the main
// one (`abierto`, `aviso01mostrado`) and the saved dances of each palo.

#include <memory>

#include "platform/local_store.h"

namespace velzora {

struct AppStores {
  std::shared_ptr<plat::LocalStore> so;
  std::shared_ptr<plat::LocalStore> mibailealegrias;
  std::shared_ptr<plat::LocalStore> mibailesolea;
};

}  // namespace velzora
