// Setting up the main screen, the last start-up stage: starting looks, the
// colour states, the back key, the root's per-frame loops, the listeners of
// the controls and the connectivity monitor.

#include <array>
#include <initializer_list>
#include <utility>

#include "root/app_root.h"
#include "services/colour_states.h"
#include "root/shell.h"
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
void wireListDrags(AppRoot& app) {
  auto drag = [&app](int pressNumber, int releaseNumber) {
    plat::DisplayObject* list = app.listaArrastrable(releaseNumber);
    list->on(plat::MouseEventType::Press, [&app, pressNumber](plat::MouseEvent&) { app.desplazar(pressNumber); });
    list->on(plat::MouseEventType::Release, [&app, releaseNumber](plat::MouseEvent&) { app.frenar(releaseNumber); });
  };
  drag(3, ShellScreens::kDanceListDrag);
  for (int n = ShellScreens::kFirstStyleListDrag; n <= ShellScreens::kLastStyleListDrag; ++n) drag(n, n);
  auto upstage = [&app](int n) {
    app.platform.stage.onStage(plat::MouseEventType::Release, [&app, n](plat::MouseEvent&) { app.upstage(n); });
  };
  upstage(ShellScreens::kDanceListDrag);
  for (int n = ShellScreens::kFirstStyleListDrag; n <= ShellScreens::kLastStyleListDrag; ++n) upstage(n);
}

}  // namespace

void Shell::setUpMainScreen() {
  AppRoot& app = root();
  plat::Platform& platform = app.platform;
  constexpr auto Press = plat::MouseEventType::Press;
  constexpr auto Click = plat::MouseEventType::Click;

  // The sequence ends here for good.
  platform.loop.removeFrameListener(startupListener_);
  splash->setVisible(false);

  ponercolor = quitarcolor = quitarcolordeltodo = app.compasPlayer.IconoPalmass->colorTransform();

  hide({app.danceList.fader2, app.aviso01});
  app.compasPlayer.showStartLooks();

  platform.keys.onKeyDown([&app](plat::KeyEvent& event) { app.handleBack(event); });

  app.compasSideMenu.botonquitarmenu->setX(kClosersParkedX);
  app.botonquitarmenu2->setX(kClosersParkedX);

  listenToFrames<&CompasSideMenu::animatemenu>(platform.loop, app.compasSideMenu);
  listenToFrames<&CompasPlayer::siemprehome>(platform.loop, app.compasPlayer);

  app.compasSideMenu.listenToSideMenu();
  listen<&AppRoot::irahome>(app, app.compasSideMenu.BotonHome1, Press);

  setMultipliers(ponercolor, kSelectedMultiplier);
  setMultipliers(quitarcolor, kNotSelectedMultiplier);
  setMultipliers(quitarcolordeltodo, kUnavailableMultiplier);

  app.compasPlayer.greyStartIcons();

  app.compasPlayer.listenToControls();

  hide({app.aviso04online});
  // Saves that cannot reach the disk are told in a notice of the app's own.
  platform.stores.onTrouble([&app](plat::StoreTrouble trouble) { app.avisoalmacen->mostrar(trouble); });

  app.danceList.listenToDanceList();

  menusubeVantal = false;

  connectivityProbeUrl = platform.settings.connectivityProbeUrl;
  isOnline = false;
  listen<&AppRoot::desconectar>(app, app.gooffline, Press);
  app.chequearconexion();

  loadingDisplay.hide();
  hide({app.loopPatterns.fader, app.tutoriales});
  app.savedDances.closeSavedDances();
  show({app.compasPlayer.movieplay});
  app.styleBrowser.setUpStyleLists();
  app.danceList.showIdleList();

  listenToFrames<&ShellScreens::animatemenuVantal>(platform.loop, app);
  listen<&AppRoot::iravelzora0>(app, app.BotonVelzora, Press);
  listen<&AppRoot::irasolocompas>(app, app.BotonSoloCompas, Press);
  listen<&AppRoot::iratutorial>(app, app.BotonTutorial, Press);
  listen<&AppRoot::irakaraoke>(app, app.BotonKaraoke, Press);
  listen<&AppRoot::reproduccion>(app, app.BotonReproductor, Press);
  listen<&AppRoot::irahome>(app, app.BotonHome, Press);
  listen<&AppRoot::mostrarmenuVantal>(app, app.botonmenu2, Press);
  listen<&AppRoot::quitarmenuVantal>(app, app.botonquitarmenu2, Click);

  hide({app.compasPlayer.moviestop});
  show({app.compasPlayer.movieplay});

  app.danceList._mp3_[1] = platform.audio.asset("LDalgu00");
  app.loopPatterns.setSoloCompasStartValues();

  wireListDrags(app);

  // After the back key, which must hear a key-down before the karaoke does.
  app.karaoke.setUpKaraoke();
}

}  // namespace velzora
