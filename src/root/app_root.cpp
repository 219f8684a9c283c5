#include "root/app_root.h"

#include "dancelist/volume_fader.h"
#include "root/menu_vantal.h"

namespace velzora {
namespace {

// The parts that the shell and its screens reach.
ShellParts shellParts(AppRoot& r) {
  return {r.platform,       r.shell,         r.shellScreens, r.loopPlayer,   r.compasPlayer, r.loopPatterns,
          r.compasSideMenu, r.clipCatalogue, r.danceList,    r.styleBrowser, r.savedDances,  r.karaoke};
}

// What the compás player uses of the shell: its objects are built after the
// player's, so they are asked for when needed.
CompasSurroundings compasSurroundings(AppRoot& r) {
  Shell& shell = r.shell;
  return {shell.version,
          shell.palocantes,
          shell.so,
          shell.menusubeVantal,
          [&r] { return static_cast<const plat::DisplayObject*>(r.shellScreens.instanciamenuVantal); },
          [&r] { return static_cast<plat::DisplayObject*>(r.danceList.fader2); },
          [&r] { r.shellScreens.funcionaviso(); },
          shell.screen};
}

// What the dance list uses of the other parts; the saved-dances panel is
// built after the list.
DanceListUses danceListUses(plat::Platform& p, AppRoot& r) {
  Shell& shell = r.shell;
  return {p,
          shell.loadingDisplay,
          shell,
          shell.screen,
          shell,
          r.clipCatalogue,
          shell,
          [&r] { r.styleBrowser.repetiraudioinsidemenutema = 1; },
          [&r] { r.savedDances.openSavedDances(); },
          r.shellScreens};
}

// The panels whose visibility tells one screen from another.
void describeScreens(AppRoot& r) {
  ScreenState& screen = r.shell.screen;
  screen.setPanel(DanceBuilderPanel::SoloCompas, r.loopPatterns.fader);
  screen.setPanel(DanceBuilderPanel::Tutorial, r.shellScreens.tutoriales);
  screen.setListControls(r.clipCatalogue.botonspeed);
}

}  // namespace

AppRoot::AppRoot(plat::Platform& p)
    : platform(p),
      shell(shellParts(*this)),
      shellScreens(shellParts(*this)),
      loopPlayer(p, shell),
      loopChoice(p, loopPlayer),
      compasPlayer(p, shell, loopPlayer, loopPatterns, compasSideMenu, shell, compasSurroundings(*this)),
      loopPatterns(p, shell, loopPlayer, compasPlayer, shell, compasSurroundings(*this)),
      compasSideMenu(p, compasPlayer, compasSurroundings(*this)),
      clipCatalogue(p, shell),
      danceList(danceListUses(p, *this)),
      styleBrowser({p, shell, shell, shell, shellScreens, shell.screen, danceList}),
      savedDances({p.loop, shell, shell, shell, danceList}, shell.screen) {
  loopPlayer.playInto(danceList.canal[1], danceList.volumeAdjust);
  // Bottom to top: the compás player, its fader and panels, its side menu,
  // then the shell's screens, menus and messages over them.
  compasPlayer.buildCompasObjects();
  loopPlayer.buildSpeedFader([this] { return compasPlayer.restartOnKnobRelease(); });
  loopChoice.buildLoopChoice();
  loopPatterns.buildPatternPanels();
  compasSideMenu.buildCompasSideMenu();
  shellScreens.buildShellScreens();
  clipCatalogue.buildClipButtons(shellScreens.danceBuilderDepth());
  shell.buildShellObjects();
  describeScreens(*this);
  shell.startUp();
}

}  // namespace velzora
