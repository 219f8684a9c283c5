// The sequencer, on every display frame: each slot whose clip passed its
// hand-over time is played again or handed over to the next; then the list
// is laid out for the dance or for editing.
#include "root/app_root.h"

namespace velzora {
namespace {

// The collapsed list shows the lowering frame while it is raised above this.
constexpr double kRaisedBelowY = 490;
constexpr double kLoweredY = 635;

struct ListLayout {
  plat::Rect list;  // y unused: the layout never moves the list up or down
  plat::Rect mask;
};
// Collapsed, the mask takes back its drawn height, so that after a dance
// the list stays above the bottom bar's controls.
constexpr ListLayout kExpanded{{30, 0, 715, 1088}, {0, 0, 1000, 1000}};
constexpr ListLayout kCollapsed{{76, 0, 550, 837}, {110, 450, 368, 420}};

}  // namespace

void DanceList::siempreaqui() {
  for (int k = 1; k <= kSlots; ++k) {
    const auto slot = std::size_t(k);
    if (!done[slot]) continue;
    // Only the channel this run started for the slot moves the dance on.
    if (startedChannel_[slot].lock() != canal[slot]) continue;
    if (!(canal[slot]->positionMs() > cambiodeaudio[slot] - kHandOverLeadMs)) continue;
    if (repeticioneshechas[slot] == repetiraudio[slot]) {
      done[slot] = false;
      if (k < kLastSlot)
        reproducir(k + 1);
      else
        finreproduccion();
    } else {
      reproducir(k);
      ++repeticioneshechas[slot];
    }
  }
  scheduleNextTake();
  layOutList();
}

void DanceList::layOutList() {
  AppRoot& r = root();
  const ListLayout& layout = listadobailedesplegado ? kExpanded : kCollapsed;
  r.MascaraListadoBaile->setX(layout.mask.x);
  r.MascaraListadoBaile->setY(layout.mask.y);
  r.MascaraListadoBaile->setWidth(layout.mask.width);
  r.MascaraListadoBaile->setHeight(layout.mask.height);
  r.listadobailes->setWidth(layout.list.width);
  r.listadobailes->setHeight(layout.list.height);
  r.listadobailes->setX(layout.list.x);
  r.sombraarribacuandotoca->setVisible(listadobailedesplegado);
  if (listadobailedesplegado)
    r.marcomovil->setVisible(false);
  else if (r.listadobailes->y() < kRaisedBelowY)
    r.marcomovil->setVisible(true);
  else if (r.listadobailes->y() > kRaisedBelowY)
    r.marcomovil->setVisible(false);
  const bool empty = audioinfo[1] == "vacio";
  r.FolderImage->setVisible(empty);
  r.comienzos->setVisible(empty);
}

void DanceList::bajarelmovil() {
  AppRoot& r = root();
  r.listadobailes->setY(kLoweredY);
  r.marcomovil->setVisible(false);
}

}  // namespace velzora
