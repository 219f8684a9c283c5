// Setting up the main screen, the last start-up stage: starting looks, the
// colour states, the back key, the root's per-frame loops, the listeners of
// the controls and the connectivity monitor.

#include <array>
#include <initializer_list>
#include <utility>

#include "root/shell.h"
#include "root/shell_screens.h"
#include "services/colour_states.h"
#include "services/listen.h"

namespace velzora {
namespace {

template <auto loop, class Part>
void listenToFrames(plat::EventLoop& frames, Part& part) {
  frames.onFrame([&part] { (part.*loop)(); });
}

using Objects = std::initializer_list<plat::DisplayObject*>;

void setVisible(Objects objects, bool visible) {
  for (plat::DisplayObject* object : objects) object->setVisible(visible);
}
void hide(Objects objects) { setVisible(objects, false); }
void show(Objects objects) { setVisible(objects, true); }

constexpr double kClosersParkedX = -1500;

// The nine lists' drag protocol: a press starts it, a release on the list or
// anywhere on the stage ends it; the stage handlers go in list order.
void wireListDrags(const ShellParts& app) {
  auto drag = [&app](int pressNumber, int releaseNumber) {
    plat::DisplayObject* list = app.shellScreens.listaArrastrable(releaseNumber);
    list->on(plat::MouseEventType::Press,
             [&app, pressNumber](plat::MouseEvent&) { app.shellScreens.desplazar(pressNumber); });
    list->on(plat::MouseEventType::Release,
             [&app, releaseNumber](plat::MouseEvent&) { app.shellScreens.frenar(releaseNumber); });
  };
  drag(3, ShellScreens::kDanceListDrag);
  for (int n = ShellScreens::kFirstStyleListDrag; n <= ShellScreens::kLastStyleListDrag; ++n) drag(n, n);
  auto upstage = [&app](int n) {
    app.platform.stage.onStage(plat::MouseEventType::Release,
                               [&app, n](plat::MouseEvent&) { app.shellScreens.upstage(n); });
  };
  upstage(ShellScreens::kDanceListDrag);
  for (int n = ShellScreens::kFirstStyleListDrag; n <= ShellScreens::kLastStyleListDrag; ++n) upstage(n);
}

}  // namespace

void Shell::setUpMainScreen() {
  const ShellParts& app = parts_;
  plat::Platform& platform = app.platform;
  constexpr auto Press = plat::MouseEventType::Press;
  constexpr auto Click = plat::MouseEventType::Click;

  // The sequence ends here for good.
  platform.loop.removeFrameListener(startupListener_);
  splash->setVisible(false);

  ponercolor = quitarcolor = quitarcolordeltodo = app.compasPlayer.IconoPalmass->colorTransform();

  hide({app.danceList.fader2, app.shellScreens.aviso01});
  app.compasPlayer.showStartLooks();

  platform.keys.onKeyDown([&app](plat::KeyEvent& event) { app.shellScreens.handleBack(event); });

  app.compasSideMenu.botonquitarmenu->setX(kClosersParkedX);
  app.shellScreens.botonquitarmenu2->setX(kClosersParkedX);

  listenToFrames<&CompasSideMenu::animatemenu>(platform.loop, app.compasSideMenu);
  listenToFrames<&CompasPlayer::siemprehome>(platform.loop, app.compasPlayer);

  app.compasSideMenu.listenToSideMenu();
  listen<&ShellScreens::irahome>(app.shellScreens, app.compasSideMenu.BotonHome1, Press);

  setMultipliers(ponercolor, kSelectedMultiplier);
  setMultipliers(quitarcolor, kNotSelectedMultiplier);
  setMultipliers(quitarcolordeltodo, kUnavailableMultiplier);

  app.compasPlayer.greyStartIcons();

  app.compasPlayer.listenToControls();

  hide({app.shellScreens.aviso04online});
  // Saves that cannot reach the disk are told in a notice of the app's own.
  platform.stores.onTrouble([&app](plat::StoreTrouble trouble) { app.shellScreens.avisoalmacen->mostrar(trouble); });

  app.danceList.listenToDanceList();

  menusubeVantal = false;

  connectivityProbeUrl = platform.settings.connectivityProbeUrl;
  isOnline = false;
  listen<&ShellScreens::desconectar>(app.shellScreens, app.shellScreens.gooffline, Press);
  app.shellScreens.chequearconexion();

  loadingDisplay.hide();
  hide({app.loopPatterns.fader, app.shellScreens.tutoriales});
  app.savedDances.closeSavedDances();
  show({app.compasPlayer.movieplay});
  app.styleBrowser.setUpStyleLists();
  app.danceList.showIdleList();

  listenToFrames<&ShellScreens::animatemenuVantal>(platform.loop, app.shellScreens);
  listen<&ShellScreens::iravelzora0>(app.shellScreens, app.shellScreens.BotonVelzora, Press);
  listen<&ShellScreens::irasolocompas>(app.shellScreens, app.shellScreens.BotonSoloCompas, Press);
  listen<&ShellScreens::iratutorial>(app.shellScreens, app.shellScreens.BotonTutorial, Press);
  listen<&ShellScreens::irakaraoke>(app.shellScreens, app.shellScreens.BotonKaraoke, Press);
  listen<&ShellScreens::reproduccion>(app.shellScreens, app.shellScreens.BotonReproductor, Press);
  listen<&ShellScreens::irahome>(app.shellScreens, app.shellScreens.BotonHome, Press);
  listen<&ShellScreens::mostrarmenuVantal>(app.shellScreens, app.shellScreens.botonmenu2, Press);
  listen<&ShellScreens::quitarmenuVantal>(app.shellScreens, app.shellScreens.botonquitarmenu2, Click);

  hide({app.compasPlayer.moviestop});
  show({app.compasPlayer.movieplay});

  app.danceList._mp3_[1] = platform.audio.asset("LDalgu00");
  app.loopPatterns.setSoloCompasStartValues();

  wireListDrags(app);

  // After the back key, which must hear a key-down before the karaoke does.
  app.karaoke.setUpKaraoke();
}

}  // namespace velzora
