// The compás player's own listeners and how it leaves the screen for the
// dance builder or comes back to it.
#include "compas/compas_player.h"
#include "compas/loop_patterns.h"
#include "loopplayer/loop_player.h"
#include "services/listen.h"

namespace velzora {
namespace {

// Where the dance builder keeps the Bulerías submenu and the clocks.
constexpr double kParkedX = 3000;

}  // namespace

void CompasPlayer::listenToControls() {
  constexpr auto Press = plat::MouseEventType::Press;
  constexpr auto Release = plat::MouseEventType::Release;
  constexpr auto Click = plat::MouseEventType::Click;
  listen<&CompasPlayer::mostrarpalos>(*this, BotonPalo, Press);
  listen<&CompasPlayer::palmasycajon>(*this, BotonPalo, Release);
  listen<&CompasPlayer::iramaspalos>(*this, Botonmaspalos, Press);
  listen<&CompasPlayer::mostrarmetronomo>(*this, BotonMetronomo, Press);
  for (int n = 1; n <= 4; ++n) {
    listen(BotonAcento[std::size_t(n)], Press, [this, n] { acento(n); });
    listen<&CompasPlayer::playdesdeacento>(*this, BotonAcento[std::size_t(n)], Release);
  }
  listen<&CompasPlayer::mostrarreloj>(*this, BotonReloj, Press);
  listen<&CompasPlayer::irasolea>(*this, botonsolea, Press);
  listen<&CompasPlayer::irareproductorss>(*this, botonalegrias, Press);
  listen<&CompasPlayer::iramenubulerias>(*this, botonbulerias, Press);
  listen<&CompasPlayer::irareproductor234g>(*this, botonbuleriasal12, Press);
  listen<&CompasPlayer::irareproductor234gf>(*this, botonbuleriasalgolpe, Press);
  listen<&CompasPlayer::irareproductord234gf>(*this, botonbuleriasjerez, Press);
  listen<&CompasPlayer::irafandangos>(*this, botonfandangos, Press);
  listen<&CompasPlayer::iraseguiriya>(*this, botonseguiriya, Press);
  listen<&CompasPlayer::iratientos>(*this, botontientos, Press);
  listen<&CompasPlayer::rumba1>(*this, botonrumba, Press);
  listen<&CompasPlayer::iratangos>(*this, botontangos, Press);
  listen<&CompasPlayer::irasevillanas>(*this, botonsevillanas, Press);
  listen<&CompasPlayer::iratanguillos>(*this, botontanguillos, Press);
  listen<&CompasPlayer::irazapateado>(*this, botonzapateado, Press);
  listen<&CompasPlayer::irajaleos>(*this, botonjaleos, Press);
  listen<&CompasPlayer::palmas>(*this, BotonPalmas, Click);
  listen<&CompasPlayer::cajon>(*this, BotonCajon, Click);
  listen<&CompasPlayer::nudillos>(*this, BotonNudillos, Click);
  listen<&CompasPlayer::palmasycajon>(*this, BotonPalmasyCajon, Click);
}

void CompasPlayer::listenToSideMenu() {
  listen<&CompasPlayer::mostrarmenu>(*this, botonmenu, plat::MouseEventType::Press);
  listen<&CompasPlayer::quitarmenu>(*this, botonquitarmenu, plat::MouseEventType::Click);
}

void CompasPlayer::showWidgets(bool shown) {
  plat::DisplayObject* const widgets[] = {
      BotonPalo,         Titulo,         barramenupalo,  NubeNegra,   textovelzora[1],
      textovelzora[2],   textovelzora[3], textocajon,     BotonPalmas, BotonCajon,
      BotonPalmasyCajon, BotonNudillos,  IconoPalmass,   IconoPalmass2, IconoPalmasyCajons,
      IconoNudilloss,    IconoCajons,    botonmenu,      menu1,
  };
  for (plat::DisplayObject* widget : widgets) widget->setVisible(shown);
}

void CompasPlayer::showForCompasPlayer() {
  movieplay->setVisible(false);
  moviestop->setVisible(false);
  showWidgets(true);
}

void CompasPlayer::hideForDanceBuilder() {
  moviestop->setVisible(false);
  movieplay->setVisible(false);
  showWidgets(false);
  for (LoopsPanel* panel : patterns_.loopPanels()) panel->setVisible(false);
  plat::DisplayObject* const parked[] = {
      TextoBuleriasal121, TextoBuleriasJerez1, TextoBuleriasGolpe1, botonbuleriasal12,
      botonbuleriasjerez, botonbuleriasalgolpe, Relojitode3,       Relojitode4,
      Relojitode5,        Relojitode12,
  };
  for (plat::DisplayObject* object : parked) object->setX(kParkedX);
}

}  // namespace velzora
