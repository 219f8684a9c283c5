// Edits of the dance list as a whole: add at the cursor, clear, and the
// saved-dances panel.
#include "dancelist/dance_list.h"

namespace velzora {
namespace {

// From slot 4 on an add scrolls the collapsed list so that the row just
// filled stays in view: 40 px per row, 600 for slot 4.
constexpr int kFirstScrollingAdd = 4;
constexpr double kAddScrollTop = 760;
constexpr double kRowHeight = 40;

}  // namespace

DanceList::DanceList(const DanceListUses& uses) : uses_(uses) {}

void DanceList::setIdle(bool idle) {
  idle_ = idle;
  Iconoplaylistado->setVisible(idle);
}

void DanceList::sumarlistado() {
  const int n = cambiadodelistado;
  if (n >= 1 && n <= kSlots) {
    setSlot(n, {audioinfoSeleccion, 1, textoaagregar});
    if (n >= kFirstScrollingAdd) listadobailes->setY(kAddScrollTop - kRowHeight * n);
  }
  ++cambiadodelistado;
  resetearrepeticionmenutema();
}

void DanceList::resetearrepeticionmenutema() { uses_.previewPlaysOnce(); }

void DanceList::deletelistado() {
  finreproduccion();
  for (int slot = 1; slot <= kSlots; ++slot) {
    setSlot(slot, {"vacio", 1, "..."});
    listadobailes->rows[std::size_t(slot)].textodescriptivo->setText("...");
  }
  cambiadodelistado = 1;
}

void DanceList::savelistado() { uses_.openSavedDances(); }

}  // namespace velzora
