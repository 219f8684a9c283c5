// The dance builder's side menu: opening, closing, the slide and its entries.
#include <string>

#include "root/app_root.h"
#include "services/side_menu_margin.h"

namespace velzora {

void ShellScreens::mostrarmenuVantal() {
  root().menusubeVantal = true;
  botonquitarmenu2->setX(0);
}

void ShellScreens::quitarmenuVantal() {
  root().menusubeVantal = false;
  botonquitarmenu2->setX(-2000);
}

void ShellScreens::animatemenuVantal() {
  AppRoot& r = root();
  plat::DisplayObject* const entries[] = {BotonSoloCompas, BotonReproductor, BotonKaraoke,
                                          BotonTutorial,   BotonHome,        BotonVelzora};
  showSideMenuMargin(*instanciamenuVantal, r.menusubeVantal);
  if (r.menusubeVantal && instanciamenuVantal->x() > MenuVantal::kOpenLimitX) {
    instanciamenuVantal->setX(instanciamenuVantal->x() - MenuVantal::kSlideStep);
    for (plat::DisplayObject* entry : entries) entry->setX(MenuVantal::kEntriesX);
  }
  if (!r.menusubeVantal && instanciamenuVantal->x() < MenuVantal::kClosedX) {
    instanciamenuVantal->setX(instanciamenuVantal->x() + MenuVantal::kSlideStep);
    botonquitarmenu2->setX(MenuVantal::kParkedX);
    for (plat::DisplayObject* entry : entries) entry->setX(MenuVantal::kParkedX);
    r.danceList.fader2->setVisible(false);
  }
}

void ShellScreens::irasolocompas() {
  AppRoot& r = root();
  r.menusubeVantal = false;
  root().stopAllSound();
  r.loopPatterns.fader->setVisible(true);
  r.styleBrowser.closeClipInfo();
  r.karaoke.hideKaraoke();
  tutoriales->setVisible(false);
}

void ShellScreens::reproduccion() {
  AppRoot& r = root();
  r.menusubeVantal = false;
  root().stopAllSound();
  r.loopPatterns.fader->setVisible(false);
  r.styleBrowser.closeClipInfo();
  r.danceList.setIdle(true);
  r.karaoke.hideKaraoke();
  tutoriales->setVisible(false);
}

void ShellScreens::irakaraoke() {
  AppRoot& r = root();
  r.menusubeVantal = false;
  root().stopAllSound();
  r.loopPatterns.fader->setVisible(false);
  tutoriales->setVisible(false);
  r.styleBrowser.closeClipInfo();
  r.karaoke.openKaraoke(r.palocantes);
}

void ShellScreens::iratutorial() {
  AppRoot& r = root();
  r.menusubeVantal = false;
  root().stopAllSound();
  tutoriales->setVisible(true);
  r.loopPatterns.fader->setVisible(false);
  r.styleBrowser.closeClipInfo();
  r.karaoke.hideKaraoke();
}

void ShellScreens::iravelzora0() {
  homemovieclip->setVisible(false);
  root().menusubeVantal = false;
  showCompasPlayer();
}

}  // namespace velzora
