#include "root/app_root.h"

#include "dancelist/volume_fader.h"
#include "root/menu_vantal.h"

namespace velzora {
namespace {

// What the compás player uses of the shell: its objects are built after the
// player's, so they are asked for when needed.
CompasSurroundings compasSurroundings(AppRoot& r) {
  Shell& shell = r;
  return {shell.version,
          shell.palocantes,
          shell.so,
          shell.menusubeVantal,
          [&r] { return static_cast<const plat::DisplayObject*>(r.instanciamenuVantal); },
          [&r] { return static_cast<plat::DisplayObject*>(r.danceList.fader2); },
          [&r] { r.funcionaviso(); },
          shell.screen};
}

// What the dance list uses of the other parts; the saved-dances panel is
// built after the list.
DanceListUses danceListUses(plat::Platform& p, AppRoot& r) {
  Shell& shell = r;
  return {p,
          shell.loadingDisplay,
          shell,
          shell.screen,
          shell,
          r.clipCatalogue,
          shell,
          [&r] { r.styleBrowser.repetiraudioinsidemenutema = 1; },
          [&r] { r.savedDances.openSavedDances(); },
          static_cast<const ListDrags&>(r)};
}

// The panels whose visibility tells one screen from another.
void describeScreens(AppRoot& r) {
  ScreenState& screen = r.screen;
  screen.setPanel(DanceBuilderPanel::SoloCompas, r.loopPatterns.fader);
  screen.setPanel(DanceBuilderPanel::Tutorial, r.tutoriales);
  screen.setListControls(r.clipCatalogue.botonspeed);
}

}  // namespace

AppRoot::AppRoot(plat::Platform& p)
    : platform(p),
      loopPlayer(p, *this),
      loopChoice(p, loopPlayer),
      compasPlayer(p, *this, loopPlayer, loopPatterns, compasSideMenu, *this, compasSurroundings(*this)),
      loopPatterns(p, *this, loopPlayer, compasPlayer, *this, compasSurroundings(*this)),
      compasSideMenu(p, compasPlayer, compasSurroundings(*this)),
      clipCatalogue(p, *this),
      danceList(danceListUses(p, *this)),
      styleBrowser({p, *this, *this, *this, *this, screen, danceList}),
      savedDances({p.loop, *this, *this, *this, danceList}, screen) {
  loopPlayer.playInto(danceList.canal[1], danceList.volumeAdjust);
  // Bottom to top: the compás player, its fader and panels, its side menu,
  // then the shell's screens, menus and messages over them.
  compasPlayer.buildCompasObjects();
  loopPlayer.buildSpeedFader([this] { return compasPlayer.restartOnKnobRelease(); });
  loopChoice.buildLoopChoice();
  loopPatterns.buildPatternPanels();
  compasSideMenu.buildCompasSideMenu();
  buildShellScreens();
  clipCatalogue.buildClipButtons(danceBuilderDepth());
  buildShellObjects();
  describeScreens(*this);
  startUp();
}

}  // namespace velzora
