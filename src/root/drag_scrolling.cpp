// The root's side of dragging the nine lists: a press starts a list's drag,
// the list follows the pointer on its own frames, a release ends it.
#include <stdexcept>
#include <string>

#include "root/shell_screens.h"

namespace velzora {

namespace {

// The dance list's press handler is desplazar3; its other two carry 2.
int listOf(int handlerNumber) { return handlerNumber == 3 ? ShellScreens::kDanceListDrag : handlerNumber; }

}  // namespace

plat::DisplayObject* ShellScreens::listaArrastrable(int n) {
  const ShellParts& r = parts_;
  const int list = listOf(n);
  if (list == kDanceListDrag) return r.danceList.listadobailes;
  if (plat::DisplayObject* styleList = r.styleBrowser.draggedStyleList(list)) return styleList;
  throw std::out_of_range("no dragged list " + std::to_string(n));
}

void ShellScreens::desplazar(int n) {
  const int list = listOf(n);
  plat::DisplayObject* dragged = listaArrastrable(list);
  const plat::Container& stage = parts_.platform.stage.root();
  buttonflag[std::size_t(list)] = 1;
  extra = stage.mouseY() - stage.globalToLocal(dragged->localToGlobal({0, 0})).y;
  presstageamplitude1 = 1;
  draggedList_ = list;
}

void ShellScreens::frenar(int n) {
  buttonflag.at(std::size_t(listOf(n))) = 0;
}

// Whichever release handler runs first ends the drag of the list that was
// pressed, so the order of the nine stage handlers does not matter.
void ShellScreens::upstage(int) {
  if (presstageamplitude1 != 1) return;
  buttonflag[std::size_t(draggedList_)] = 0;
  presstageamplitude1 = 0;
}

}  // namespace velzora
