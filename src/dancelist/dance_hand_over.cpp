// The sequencer, on every display frame: each slot whose clip passed its
// hand-over time is played again or handed over to the next; then the list
// is laid out for the dance or for editing.
#include "dancelist/dance_list.h"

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
  const ListLayout& layout = listadobailedesplegado ? kExpanded : kCollapsed;
  MascaraListadoBaile->setX(layout.mask.x);
  MascaraListadoBaile->setY(layout.mask.y);
  MascaraListadoBaile->setWidth(layout.mask.width);
  MascaraListadoBaile->setHeight(layout.mask.height);
  listadobailes->setWidth(layout.list.width);
  listadobailes->setHeight(layout.list.height);
  listadobailes->setX(layout.list.x);
  sombraarribacuandotoca->setVisible(listadobailedesplegado);
  if (listadobailedesplegado)
    marcomovil->setVisible(false);
  else if (listadobailes->y() < kRaisedBelowY)
    marcomovil->setVisible(true);
  else if (listadobailes->y() > kRaisedBelowY)
    marcomovil->setVisible(false);
  const bool empty = audioinfo[1] == "vacio";
  FolderImage->setVisible(empty);
  comienzos->setVisible(empty);
}

void DanceList::bajarelmovil() {
  listadobailes->setY(kLoweredY);
  marcomovil->setVisible(false);
}

}  // namespace velzora
