// Setting up the main screen, the last start-up stage: starting looks, the
// colour states, the back key, the root's per-frame loops, the listeners of
// the controls and the connectivity monitor.

#include <array>
#include <functional>
#include <initializer_list>
#include <utility>

#include "root/app_root.h"
#include "root/colour_states.h"
#include "root/shell.h"

namespace velzora {
namespace {

using Handler = void (AppRoot::*)();

void listen(plat::DisplayObject* control, plat::MouseEventType type, std::function<void()> handler) {
  control->on(type, [handler = std::move(handler)](plat::MouseEvent&) { handler(); });
}

void listen(AppRoot& app, plat::DisplayObject* control, plat::MouseEventType type, Handler handler) {
  listen(control, type, [&app, handler] { (app.*handler)(); });
}

void listenToFrames(AppRoot& app, Handler loop) {
  app.platform.loop.onFrame([&app, loop] { (app.*loop)(); });
}

using Objects = std::initializer_list<plat::DisplayObject*>;

void setVisible(Objects objects, bool visible) {
  for (plat::DisplayObject* object : objects) object->setVisible(visible);
}
void hide(Objects objects) { setVisible(objects, false); }
void show(Objects objects) { setVisible(objects, true); }

void setColour(Objects objects, const plat::ColorTransform& state) {
  for (plat::DisplayObject* object : objects) object->setColorTransform(state);
}

constexpr double kClosersParkedX = -1500;

}  // namespace

void Shell::setUpMainScreen() {
  AppRoot& app = root();
  plat::Platform& platform = app.platform;
  constexpr auto Press = plat::MouseEventType::Press;
  constexpr auto Release = plat::MouseEventType::Release;
  constexpr auto Click = plat::MouseEventType::Click;

  // The sequence ends here for good.
  platform.loop.removeFrameListener(startupListener_);
  splash->setVisible(false);

  ponercolor = quitarcolor = quitarcolordeltodo = app.IconoPalmass->colorTransform();

  hide({app.TextoAcento2, app.maspalos, app.fader1, fader2, app.aviso01, app.moviestop, app.movieplay, app.mas});

  app.ocultarloops();
  app.ocultarmetronomo();
  app.mostrarpalo();

  platform.keys.onKeyDown([&app](plat::KeyEvent& event) { app.handleBack(event); });

  app.botonquitarmenu->setX(kClosersParkedX);
  app.botonquitarmenu2->setX(kClosersParkedX);

  listenToFrames(app, &AppRoot::animatemenu);
  listenToFrames(app, &AppRoot::siemprehome);

  listen(app, app.botonmenu, Press, &AppRoot::mostrarmenu);
  listen(app, app.botonquitarmenu, Click, &AppRoot::quitarmenu);
  listen(app, app.BotonHome1, Press, &AppRoot::irahome);

  setMultipliers(ponercolor, kSelectedMultiplier);
  setMultipliers(quitarcolor, kNotSelectedMultiplier);
  setMultipliers(quitarcolordeltodo, kUnavailableMultiplier);

  setColour({app.IconoNudilloss, app.IconoPalmass, app.IconoCajons, app.Imagen2Acento[2], app.Imagen2Acento[3],
             app.Imagen2Acento[4]},
            quitarcolor);

  listen(app, app.BotonPalo, Press, &AppRoot::mostrarpalos);
  listen(app, app.BotonPalo, Release, &AppRoot::palmasycajon);
  listen(app, app.Botonmaspalos, Press, &AppRoot::iramaspalos);
  listen(app, app.BotonMetronomo, Press, &AppRoot::mostrarmetronomo);
  for (int n = 1; n <= 4; ++n) {
    listen(app.BotonAcento[std::size_t(n)], Press, [&app, n] { app.acento(n); });
    listen(app, app.BotonAcento[std::size_t(n)], Release, &AppRoot::playdesdeacento);
  }
  listen(app, app.BotonReloj, Press, &AppRoot::mostrarreloj);
  const std::array<std::pair<plat::DisplayObject*, Handler>, 15> paloEntries{{
      {app.botonsolea, &AppRoot::irasolea},
      {app.botonalegrias, &AppRoot::irareproductorss},
      {app.botonbulerias, &AppRoot::iramenubulerias},
      {app.botonbuleriasal12, &AppRoot::irareproductor234g},
      {app.botonbuleriasalgolpe, &AppRoot::irareproductor234gf},
      {app.botonbuleriasjerez, &AppRoot::irareproductord234gf},
      {app.botonfandangos, &AppRoot::irafandangos},
      {app.botonseguiriya, &AppRoot::iraseguiriya},
      {app.botontientos, &AppRoot::iratientos},
      {app.botonrumba, &AppRoot::rumba1},
      {app.botontangos, &AppRoot::iratangos},
      {app.botonsevillanas, &AppRoot::irasevillanas},
      {app.botontanguillos, &AppRoot::iratanguillos},
      {app.botonzapateado, &AppRoot::irazapateado},
      {app.botonjaleos, &AppRoot::irajaleos},
  }};
  for (const auto& [control, handler] : paloEntries) listen(app, control, Press, handler);
  listen(app, app.BotonPalmas, Click, &AppRoot::palmas);
  listen(app, app.BotonCajon, Click, &AppRoot::cajon);
  listen(app, app.BotonNudillos, Click, &AppRoot::nudillos);
  listen(app, app.BotonPalmasyCajon, Click, &AppRoot::palmasycajon);

  hide({app.aviso04online});

  // The dance list's drag, play button and hand-over loop come with the dance list.
  app.acomodarsonando();

  menusubeVantal = false;

  connectivityProbeUrl = platform.settings.connectivityProbeUrl;
  isOnline = false;
  listen(app, app.gooffline, Press, &AppRoot::desconectar);
  app.chequearconexion();

  hide({loading, loading2, txtload, sombraarribacuandotoca, marcomovil, InfoCantes, app.fader, MiBaile, AlegriasCante,
        AlegriasGuitarra, AlegriasCompas, AlegriasBaile, SoleaCante, SoleaGuitarra, karaokealegrias, karaokesolea,
        app.tutoriales});
  show({app.movieplay, Iconoplaylistado, cante});

  const std::array<plat::DisplayObject*, 8> maskedInOrder{AlegriasCante, AlegriasGuitarra, AlegriasCompas,
                                                          AlegriasBaile, SoleaCante,       SoleaGuitarra,
                                                          SoleaBaile,    SoleaCompas};
  for (std::size_t n = 1; n <= maskedInOrder.size(); ++n) maskedInOrder[n - 1]->setMask(Mascara[n]);
  listadobailes->setMask(MascaraListadoBaile);

  listenToFrames(app, &AppRoot::animatemenuVantal);
  listen(app, app.BotonVelzora, Press, &AppRoot::iravelzora0);
  listen(app, app.BotonSoloCompas, Press, &AppRoot::irasolocompas);
  listen(app, app.BotonTutorial, Press, &AppRoot::iratutorial);
  listen(app, app.BotonKaraoke, Press, &AppRoot::irakaraoke);
  listen(app, app.BotonReproductor, Press, &AppRoot::reproduccion);
  listen(app, app.BotonHome, Press, &AppRoot::irahome);
  listen(app, app.botonmenu2, Press, &AppRoot::mostrarmenuVantal);
  listen(app, app.botonquitarmenu2, Click, &AppRoot::quitarmenuVantal);

  hide({app.moviestop});
  show({app.movieplay});

  app._mp3_[1] = platform.audio.asset("LDalgu00");
  infokaraoke = "vacio";
  app.velocidadmaximasolocompas = 240;
  app.velocidadminimasolocompas = 120;
  app.velocidadactualsolocompas = 140;

  // The list's delete and save buttons and the style lists' drags come with
  // the dance list and the style browser.
  app.cambiadodelistado = 1;
}

}  // namespace velzora
