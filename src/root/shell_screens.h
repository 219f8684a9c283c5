#pragma once
// The shell's screens: home and the two modes, online state, the dance
// builder's side menu, tutorial and credits, the back key, the loops hint and
// drag scrolling of the lists.

#include "platform/display.h"
#include "platform/keys.h"
#include "root/home_screen.h"
#include "root/loops_hint.h"
#include "root/menu_vantal.h"
#include "root/online_notice.h"
#include "root/shell_parts.h"
#include "root/store_notice.h"
#include "root/tutorial.h"
#include "services/list_drags.h"
#include "services/dance_builder_palo.h"
#include "services/screen_state.h"

namespace velzora {

struct ShellScreens : ListDrags {
  explicit ShellScreens(const ShellParts& parts) : parts_(parts) {}

  // Creates this part's objects on the main screen, in z-order.
  void buildShellScreens();
  // Where the dance builder's content is laid on the stage: beneath its
  // solo-compás panel, side menu and tutorial, which lie beneath the cover.
  std::size_t danceBuilderDepth() const;

  // Home screen and the two modes. The shell's ScreenState holds the mode;
  // the logo shows in the compás player.
  HomeScreen* homemovieclip = nullptr;
  plat::Clip* logo = nullptr;
  plat::Clip* tapatablao = nullptr;
  plat::TextField* titulotablao = nullptr;
  void iravelzora();
  void irapalosolea();
  void irapaloalegrias();
  void preparartablao();
  void irahome();

  // Online state (isOnline and monitor live on the shell).
  VisorOnline* visorconexion = nullptr;  // frame 1 online, frame 2 offline
  plat::Button* gooffline = nullptr;
  AvisoOffline_77* aviso04online = nullptr;
  // Saves that do not reach the disk, a second instance on the same data.
  AvisoAlmacen* avisoalmacen = nullptr;
  void chequearconexion();
  void announceStatus();
  void desconectar();  // a press on gooffline

  // The dance builder's side menu; its entries stand on the root over it.
  plat::Button* botonmenu2 = nullptr;
  plat::Button* botonquitarmenu2 = nullptr;
  MenuVantal* instanciamenuVantal = nullptr;
  plat::Button* BotonSoloCompas = nullptr;
  plat::Button* BotonReproductor = nullptr;
  plat::Button* BotonKaraoke = nullptr;
  plat::Button* BotonTutorial = nullptr;
  plat::Button* BotonHome = nullptr;
  plat::Button* BotonVelzora = nullptr;
  Tutorial_78* tutoriales = nullptr;
  void mostrarmenuVantal();  // press on botonmenu2
  void quitarmenuVantal();   // click on botonquitarmenu2
  void animatemenuVantal();  // every display frame
  void irasolocompas();
  void reproduccion();
  void irakaraoke();
  void iratutorial();
  void iravelzora0();

  // The back key: registered for every key-down; consumes the presses it acts on.
  void handleBack(plat::KeyEvent& event);

  // The loops hint.
  AvisoEncuentraMasLoops_191* aviso01 = nullptr;
  void funcionaviso();
  void quitaraviso();

  // Drag scrolling of the nine lists (their state is ListDrags').
  void desplazar(int n);  // press on a list: n is 3 or 5..12
  void frenar(int n);     // release on a list: n is 2 or 5..12
  void upstage(int n);    // release anywhere on the stage: n is 2 or 5..12
  // The list object a drag number stands for (2, 3 or 5..12).
  plat::DisplayObject* listaArrastrable(int n);

 private:
  void buildHomeObjects(plat::Container& stage);
  void buildOnlineObjects(plat::Container& stage);
  void buildSideMenuObjects(plat::Container& stage);
  void showMode(AppMode mode);
  void showCompasPlayer();
  void enterDanceBuilder(TablaoPalo palo, const char* title);
  void layHintUnder(const plat::DisplayObject& cover);
  void handleBackInCompasPlayer(plat::KeyEvent& event);
  const ShellParts parts_;
  int draggedList_ = 0;
};

}  // namespace velzora
