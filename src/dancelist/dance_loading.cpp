// The loading display while the first slot of an online dance loads, and
// the message when its file cannot be loaded.

#include "dancelist/dance_list.h"
#include "services/loading_display.h"

namespace velzora {
namespace {

constexpr double kErrorShownMs = 3000;
constexpr double kExpandedTop = 85;

}  // namespace

void DanceList::onOpen() {
  uses_.loading.opened(LoadingOwner::DanceList);
}

void DanceList::onProgress(std::uint64_t bytesLoaded, std::uint64_t bytesTotal) {
  uses_.loading.showProgress(LoadingOwner::DanceList, bytesLoaded, bytesTotal);
}

void DanceList::cerrarloadings() {
  waitingForFirstFile_ = false;
  uses_.loading.hide();
  botonplay->setVisible(true);
  listadobailedesplegado = true;
  listadobailes->setY(kExpandedTop);
}

void DanceList::onerror() {
  waitingForFirstFile_ = false;
  uses_.loading.showMessage(LoadingOwner::DanceList, "Audio temporary not available. \nTry using offline.");
  botonplay->setVisible(true);
  finreproduccion();
  uses_.platform.loop.after(kErrorShownMs, [this] { cerrarloadingserror(); });
}

void DanceList::cerrarloadingserror() { uses_.loading.hide(); }

}  // namespace velzora
