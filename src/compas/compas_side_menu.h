#pragma once
// The compás player's side menu: its opener, its closer (a shade over the
// screen), its body sliding in from the right and the four entries that
// stand over the body. The compás player listens to three of the entries.

#include "compas/compas_menu.h"
#include "compas/compas_surroundings.h"
#include "platform/display.h"
#include "platform/platform.h"

namespace velzora {

struct CompasPlayer;

struct CompasSideMenu {
  // The body marks the views of `compas`; the volume fader of `around`
  // stands beside the open menu.
  CompasSideMenu(plat::Platform& platform, CompasPlayer& compas, const CompasSurroundings& around);

  // Creates this part's objects on the main screen, in z-order, over the
  // speed fader and the loop panels.
  void buildCompasSideMenu();

  bool menusube = false;  // the side menu is open or opening

  plat::Button* botonmenu = nullptr;
  plat::Button* botonquitarmenu = nullptr;
  Menu* instanciamenu = nullptr;
  plat::Clip* menu1 = nullptr;
  plat::Button* BotonMetronomo = nullptr;
  plat::Button* BotonReloj = nullptr;
  plat::Button* Botonmaspalos = nullptr;
  plat::Button* BotonHome1 = nullptr;

  void mostrarmenu();  // press on botonmenu
  void quitarmenu();   // click on botonquitarmenu
  void animatemenu();  // every display frame, first of the root's loops
  // The menu slid far enough open for the volume fader to show beside it.
  bool openedOut() const;
  // Registers the listeners of the opener and the closer.
  void listenToSideMenu();

 private:
  plat::Platform& platform_;
  CompasPlayer& compas_;
  CompasSurroundings around_;
};

}  // namespace velzora
