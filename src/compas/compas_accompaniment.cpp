// The four accompaniment buttons, the metronome entry and its accents.

#include "compas/compas_layout.h"
#include "compas/compas_player.h"
#include "compas/compas_side_menu.h"
#include "compas/loop_patterns.h"
#include "loopplayer/palo_table.h"

namespace velzora {

void CompasPlayer::elegirinstrumento(bool LoopSelection::*flag) {
  player_.corregirbytes();
  for (bool LoopSelection::*each : {&LoopSelection::PalmasyCajon, &LoopSelection::Palmas, &LoopSelection::Cajon,
                                   &LoopSelection::Nudillos})
    player_.*each = each == flag;

  const auto& on = colours_.ponercolor;
  const auto& off = colours_.quitarcolor;
  IconoPalmass->setColorTransform(flag == &LoopSelection::Palmas ? on : off);
  IconoCajons->setColorTransform(flag == &LoopSelection::Cajon ? on : off);
  IconoPalmass2->setColorTransform(flag == &LoopSelection::Cajon ? on : off);
  IconoNudilloss->setColorTransform(flag == &LoopSelection::Nudillos ? on : off);
  IconoPalmasyCajons->setColorTransform(flag == &LoopSelection::PalmasyCajon ? on : off);

  // Stopped: the tap also starts the player. Playing: the loop choice takes
  // the new flag on the next frame, and the sound its sample on the next block.
  if (movieplay->visible()) {
    moviestop->setVisible(true);
    movieplay->setVisible(false);
    player_.playAnew();
  }
}

void CompasPlayer::palmas() { elegirinstrumento(&LoopSelection::Palmas); }
void CompasPlayer::cajon() { elegirinstrumento(&LoopSelection::Cajon); }
void CompasPlayer::nudillos() { elegirinstrumento(&LoopSelection::Nudillos); }
void CompasPlayer::palmasycajon() { elegirinstrumento(&LoopSelection::PalmasyCajon); }

void CompasPlayer::mostrarmetronomo() {
  menu_.menusube = false;
  ocultarreloj();
  ocultarpalos();
  ocultarbulerias();
  maspalos->setVisible(false);
  if (metronomoactivado) return;

  patterns_.mas->setVisible(false);
  ocultarloops();
  allSound_.stopAllSound();
  NubeNegra->setX(kNubeOverList);
  metronomoactivado = true;
  player_.fader1->setVisible(true);
  // The other accents keep what an earlier visit left; the loop choice lets the last one win.
  player_.Acento[1] = true;
  menu_.botonquitarmenu->setX(kCloserClosedX);
  for (int n = 1; n <= 4; ++n) {
    Imagen2Acento[std::size_t(n)]->setY(kAccentsShownY);
    BotonAcento[std::size_t(n)]->setY(kAccentsShownY);
  }
  moviestop->setVisible(false);
  movieplay->setVisible(true);
  player_.load(kMetronome);
  Titulo->setText("Metrónomo");
}

void CompasPlayer::acento(int n) {
  player_.corregirbytes();
  for (int each = 1; each <= 4; ++each) {
    player_.Acento[std::size_t(each)] = each == n;
    Imagen2Acento[std::size_t(each)]->setColorTransform(each == n ? colours_.ponercolor : colours_.quitarcolor);
  }
  allSound_.stopAllSound();
  if (movieplay->visible()) {
    moviestop->setVisible(true);
    movieplay->setVisible(false);
  }
}

void CompasPlayer::playdesdeacento() { player_.playy(); }

}  // namespace velzora
