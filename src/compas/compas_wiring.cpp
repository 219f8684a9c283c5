// The compás player's own listeners and how it leaves the screen for the
// dance builder or comes back to it.
#include "compas/compas_layout.h"
#include "compas/compas_player.h"
#include "compas/compas_side_menu.h"
#include "compas/loop_patterns.h"
#include "loopplayer/loop_player.h"
#include "services/listen.h"

namespace velzora {
namespace {

// Where the dance builder keeps the Bulerías submenu and the clocks.
constexpr double kParkedX = 3000;

}  // namespace

// Hands over the button pointers as they are at this moment, so the player's own objects and the
// side menu's entries have to be built first.
void CompasPlayer::listenToControls() {
  constexpr auto Press = plat::MouseEventType::Press;
  constexpr auto Release = plat::MouseEventType::Release;
  constexpr auto Click = plat::MouseEventType::Click;
  listen<&CompasPlayer::mostrarpalos>(*this, BotonPalo, Press);
  listen<&CompasPlayer::palmasycajon>(*this, BotonPalo, Release);
  listen<&CompasPlayer::iramaspalos>(*this, menu_.Botonmaspalos, Press);
  listen<&CompasPlayer::mostrarmetronomo>(*this, menu_.BotonMetronomo, Press);
  // Accents count from 1, so slot 0 of BotonAcento gets no listener. The lambda copies n because
  // it runs long after the loop has ended.
  for (int n = 1; n <= 4; ++n) {
    listen(BotonAcento[std::size_t(n)], Press, [this, n] { acento(n); });
    listen<&CompasPlayer::playdesdeacento>(*this, BotonAcento[std::size_t(n)], Release);
  }
  listen<&CompasPlayer::mostrarreloj>(*this, menu_.BotonReloj, Press);
  // An entry without a palo is the one for Bulerías: its null pointer opens the submenu instead of
  // loading a palo.
  for (std::size_t i = 0; i < kPaloListSize; ++i)
    listen(listButtons_[i], Press, [this, palo = kPaloListEntries[i].palo] { palo ? cargarpalo(*palo) : iramenubulerias(); });
  // There is no null test here, so each entry of kBuleriasEntries must name a palo.
  for (std::size_t i = 0; i < kBuleriasSize; ++i)
    listen(buleriasButtons_[i], Press, [this, palo = kBuleriasEntries[i].palo] { cargarpalo(*palo); });
  listen<&CompasPlayer::palmas>(*this, BotonPalmas, Click);
  listen<&CompasPlayer::cajon>(*this, BotonCajon, Click);
  listen<&CompasPlayer::nudillos>(*this, BotonNudillos, Click);
  listen<&CompasPlayer::palmasycajon>(*this, BotonPalmasyCajon, Click);
}

// Sets all widgets alike, whatever the palo; siemprehome then sorts out the cajón and the second
// palmas icon on its next run. IconoPalmass2 has to be hidden with the rest: under a palo other
// than Soleá, siemprehome shows IconoCajons again if it finds that icon visible.
void CompasPlayer::showWidgets(bool shown) {
  plat::DisplayObject* const widgets[] = {
      BotonPalo,         Titulo,         barramenupalo,  NubeNegra,   textovelzora[1],
      textovelzora[2],   textovelzora[3], textocajon,     BotonPalmas, BotonCajon,
      BotonPalmasyCajon, FondoPalmasyCajon, BotonNudillos, IconoPalmass, IconoPalmass2, IconoPalmasyCajons,
      IconoNudilloss,    IconoCajons,    menu_.botonmenu,      menu_.menu1,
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
  // These leave by position, not visibility, so showForCompasPlayer does not bring them back: they
  // stay off-stage until their x is set again. The submenu's indices are written out, so a further
  // Bulerías entry needs its label and button added here.
  plat::DisplayObject* const parked[] = {
      buleriasLabels_[0],  buleriasLabels_[2], buleriasLabels_[1], buleriasButtons_[0], buleriasButtons_[2],
      buleriasButtons_[1], Relojitode3,        Relojitode4,        Relojitode5,         Relojitode12,
  };
  for (plat::DisplayObject* object : parked) object->setX(kParkedX);
}

}  // namespace velzora
