// The loading display while the first slot of an online dance loads, and
// the message when its file cannot be loaded.
#include <algorithm>
#include <cmath>
#include <string>

#include "root/app_root.h"

namespace velzora {
namespace {

constexpr double kErrorShownMs = 3000;
constexpr double kExpandedTop = 85;

// Whole percent loaded, halves upwards, 0 while the total is unknown.
int percentLoaded(std::uint64_t loaded, std::uint64_t total) {
  if (total == 0) return 0;
  const double percent = std::floor(double(loaded) / double(total) * 100 + 0.5);
  return int(std::clamp(percent, 0.0, 100.0));
}

}  // namespace

void DanceList::onOpen() {
  AppRoot& r = root();
  r.txtload->setText("Loading 0%");
  r.loadingOwner = LoadingOwner::DanceList;
}

void DanceList::onProgress(std::uint64_t bytesLoaded, std::uint64_t bytesTotal) {
  AppRoot& r = root();
  const int n = percentLoaded(bytesLoaded, bytesTotal);
  r.loading->setVisible(true);
  r.loading2->setVisible(true);
  r.txtload->setVisible(true);
  r.loading->setScaleX(n / 100.0);
  r.txtload->setText("Loading  " + std::to_string(n) + "%");
  r.loadingOwner = LoadingOwner::DanceList;
}

void DanceList::cerrarloadings() {
  AppRoot& r = root();
  waitingForFirstFile_ = false;
  r.hideLoadingDisplay();
  r.botonplay->setVisible(true);
  listadobailedesplegado = true;
  r.listadobailes->setY(kExpandedTop);
}

void DanceList::onerror() {
  AppRoot& r = root();
  waitingForFirstFile_ = false;
  r.txtload->setText("Audio temporary not available. \nTry using offline.");
  r.txtload->setVisible(true);
  r.loadingOwner = LoadingOwner::DanceList;
  r.botonplay->setVisible(true);
  finreproduccion();
  r.platform.loop.after(kErrorShownMs, [this] { cerrarloadingserror(); });
}

void DanceList::cerrarloadingserror() { root().hideLoadingDisplay(); }

}  // namespace velzora
