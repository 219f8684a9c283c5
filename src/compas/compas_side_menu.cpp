// The side menu's slide.

#include "compas/compas_side_menu.h"

#include <array>

#include "compas/compas_layout.h"
#include "services/listen.h"
#include "services/side_menu_margin.h"

namespace velzora {

// Only sets the direction and moves the closer; animatemenu does the slide from the next frame on,
// so a menu still sliding can turn back from where it stands.
void CompasSideMenu::mostrarmenu() {
  menusube = true;
  botonquitarmenu->setX(kCloserOpenX);
}

void CompasSideMenu::quitarmenu() {
  menusube = false;
  botonquitarmenu->setX(kCloserClosedX);
}

void CompasSideMenu::animatemenu() {
  const std::array<plat::Button*, 4> entries{BotonMetronomo, BotonReloj, Botonmaspalos, BotonHome1};
  showSideMenuMargin(*instanciamenu, menusube);
  if (menusube && instanciamenu->x() > kMenuOpenLimitX) {
    instanciamenu->setX(instanciamenu->x() - kMenuStep);
    for (auto* entry : entries) entry->setX(kMenuEntriesShownX);
  }
  // Each frame of the closing slide hides the volume fader again. siemprehome runs after this in
  // the same frame, so the fader still shows if the dance builder's menu stands open.
  if (!menusube && instanciamenu->x() < kMenuClosedX) {
    instanciamenu->setX(instanciamenu->x() + kMenuStep);
    botonquitarmenu->setX(kCloserSlidingX);
    for (auto* entry : entries) entry->setX(kMenuEntriesParkedX);
    around_.volumeFader()->setVisible(false);
  }
}

// False while closing, even with the body still far out.
bool CompasSideMenu::openedOut() const { return menusube && instanciamenu->x() < kMenuOpenLimitX; }

void CompasSideMenu::listenToSideMenu() {
  listen<&CompasSideMenu::mostrarmenu>(*this, botonmenu, plat::MouseEventType::Press);
  listen<&CompasSideMenu::quitarmenu>(*this, botonquitarmenu, plat::MouseEventType::Click);
}

}  // namespace velzora
