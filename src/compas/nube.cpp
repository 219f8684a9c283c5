#include "compas/nube.h"

namespace velzora {

Nube::Nube(std::string name, double width, double height) : plat::Clip(std::move(name), 1) {
  setWidth(width);
  setHeight(height);
  setFill(0x1B1B2ADD);
  setArt("cloud");
  // A backdrop: taps go to what lies over it or nowhere.
  setMouseEnabled(false);
}

}  // namespace velzora
