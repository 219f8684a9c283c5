// The back key: closes the top layer of the current mode, and leads to the
// home screen when nothing is open.
#include "root/shell.h"
#include "root/shell_screens.h"

namespace velzora {

namespace {

void consume(plat::KeyEvent& event) {
  event.preventDefault();
  event.stopImmediatePropagation();
}

}  // namespace

void ShellScreens::handleBack(plat::KeyEvent& event) {
  const ShellParts& r = parts_;
  const ScreenState& screen = r.shell.screen;
  if (screen.mode() == AppMode::CompasPlayer) {
    handleBackInCompasPlayer(event);
    return;
  }

  bool acted = false;
  if (!screen.showsAnyPanel() && !r.shell.menusubeVantal && screen.showsListControls()) {
    homemovieclip->setVisible(true);
    acted = true;
  }
  // Every press ends the dance list's playback, whether it acts or not.
  r.danceList.finreproduccion();
  r.loopPatterns.fader->playsolocompas->setVisible(true);
  if (screen.shows(DanceBuilderPanel::SavedDances)) {
    r.savedDances.closeSavedDances();
    acted = true;
  }
  if (screen.shows(DanceBuilderPanel::Tutorial)) {
    tutoriales->setVisible(false);
    acted = true;
  }
  if (screen.shows(DanceBuilderPanel::ClipInfo)) {
    r.styleBrowser.closeClipInfo();
    acted = true;
  }
  const bool soloCompas = screen.shows(DanceBuilderPanel::SoloCompas);
  if (r.shell.menusubeVantal && soloCompas) {
    r.shell.menusubeVantal = false;
    acted = true;
  } else if (soloCompas) {
    r.loopPatterns.fader->setVisible(false);
    r.styleBrowser.showPaloCompasList();
    r.shell.stopAllSound();
    acted = true;
  }
  if (r.shell.menusubeVantal && !screen.shows(DanceBuilderPanel::SoloCompas)) {
    r.shell.menusubeVantal = false;
    acted = true;
  }
  if (acted) consume(event);
}

void ShellScreens::handleBackInCompasPlayer(plat::KeyEvent& event) {
  const ShellParts& r = parts_;
  // Some check always acts in this mode, so the press never leaves the app.
  consume(event);
  if (r.compasPlayer.backLeadsHome()) {
    homemovieclip->setVisible(true);
    tapatablao->setVisible(true);
  }
  r.compasPlayer.closeOnBack();
}

}  // namespace velzora
