// The loading display while the first slot of an online dance loads, and
// the message when its file cannot be loaded.

#include "root/app_root.h"

namespace velzora {
namespace {

constexpr double kErrorShownMs = 3000;
constexpr double kExpandedTop = 85;

}  // namespace

void DanceList::onOpen() {
  root().loadingDisplay.opened(LoadingOwner::DanceList);
}

void DanceList::onProgress(std::uint64_t bytesLoaded, std::uint64_t bytesTotal) {
  root().loadingDisplay.showProgress(LoadingOwner::DanceList, bytesLoaded, bytesTotal);
}

void DanceList::cerrarloadings() {
  AppRoot& r = root();
  waitingForFirstFile_ = false;
  r.loadingDisplay.hide();
  r.botonplay->setVisible(true);
  listadobailedesplegado = true;
  r.listadobailes->setY(kExpandedTop);
}

void DanceList::onerror() {
  AppRoot& r = root();
  waitingForFirstFile_ = false;
  r.loadingDisplay.showMessage(LoadingOwner::DanceList, "Audio temporary not available. \nTry using offline.");
  r.botonplay->setVisible(true);
  finreproduccion();
  r.platform.loop.after(kErrorShownMs, [this] { cerrarloadingserror(); });
}

void DanceList::cerrarloadingserror() { root().loadingDisplay.hide(); }

}  // namespace velzora
