// The dance builder's side menu: opening, closing, the slide and its entries.
#include <string>

#include "root/shell.h"
#include "root/shell_screens.h"
#include "services/side_menu_margin.h"

namespace velzora {

// Only sets the flag and brings the closer to x 0; animatemenuVantal does the slide over the next
// frames.
void ShellScreens::mostrarmenuVantal() {
  parts_.shell.menusubeVantal = true;
  botonquitarmenu2->setX(0);
}

// Parks the closer at once rather than leaving it to the slide, which does nothing while the clip
// is still at 700.
void ShellScreens::quitarmenuVantal() {
  parts_.shell.menusubeVantal = false;
  botonquitarmenu2->setX(-2000);
}

// Called once a frame, it moves the clip towards the side the flag names. Opening goes 700, 660
// and so on to 380 and 340 in nine frames, and stops because 340 is not above 370; closing takes
// the same nine steps back to 700, where it stops too.
void ShellScreens::animatemenuVantal() {
  const ShellParts& r = parts_;
  plat::DisplayObject* const entries[] = {BotonSoloCompas, BotonReproductor, BotonKaraoke,
                                          BotonTutorial,   BotonHome,        BotonVelzora};
  showSideMenuMargin(*instanciamenuVantal, r.shell.menusubeVantal);
  if (r.shell.menusubeVantal && instanciamenuVantal->x() > MenuVantal::kOpenLimitX) {
    instanciamenuVantal->setX(instanciamenuVantal->x() - MenuVantal::kSlideStep);
    for (plat::DisplayObject* entry : entries) entry->setX(MenuVantal::kEntriesX);
  }
  if (!r.shell.menusubeVantal && instanciamenuVantal->x() < MenuVantal::kClosedX) {
    instanciamenuVantal->setX(instanciamenuVantal->x() + MenuVantal::kSlideStep);
    // The entry handlers below only clear the flag, so the closer is parked here for them. The
    // entries leave on the first closing frame instead of sliding out with the clip.
    botonquitarmenu2->setX(MenuVantal::kParkedX);
    for (plat::DisplayObject* entry : entries) entry->setX(MenuVantal::kParkedX);
    r.danceList.fader2->setVisible(false);
  }
}

// Shows the loops fader, which the next three handlers hide.
void ShellScreens::irasolocompas() {
  const ShellParts& r = parts_;
  r.shell.menusubeVantal = false;
  r.shell.stopAllSound();
  r.loopPatterns.fader->setVisible(true);
  r.styleBrowser.closeClipInfo();
  r.karaoke.hideKaraoke();
  tutoriales->setVisible(false);
}

// Unlike the other handlers here, this one also sets the dance list idle.
void ShellScreens::reproduccion() {
  const ShellParts& r = parts_;
  r.shell.menusubeVantal = false;
  r.shell.stopAllSound();
  r.loopPatterns.fader->setVisible(false);
  r.styleBrowser.closeClipInfo();
  r.danceList.setIdle(true);
  r.karaoke.hideKaraoke();
  tutoriales->setVisible(false);
}

// The sound is stopped before openKaraoke: stopAllSound also cancels pending karaoke starts, so
// run afterwards it would cancel one that opening had queued.
void ShellScreens::irakaraoke() {
  const ShellParts& r = parts_;
  r.shell.menusubeVantal = false;
  r.shell.stopAllSound();
  r.loopPatterns.fader->setVisible(false);
  tutoriales->setVisible(false);
  r.styleBrowser.closeClipInfo();
  r.karaoke.openKaraoke(r.shell.palocantes);
}

void ShellScreens::iratutorial() {
  const ShellParts& r = parts_;
  r.shell.menusubeVantal = false;
  r.shell.stopAllSound();
  tutoriales->setVisible(true);
  r.loopPatterns.fader->setVisible(false);
  r.styleBrowser.closeClipInfo();
  r.karaoke.hideKaraoke();
}

void ShellScreens::iravelzora0() {
  homemovieclip->setVisible(false);
  parts_.shell.menusubeVantal = false;
  showCompasPlayer();
}

}  // namespace velzora
