// The four accompaniment buttons, the metronome entry and its accents.

#include "compas/compas_layout.h"
#include "compas/compas_player.h"
#include "compas/palo_table.h"
#include "root/app_root.h"

namespace velzora {

void CompasPlayer::elegirinstrumento(bool CompasPlayer::*flag) {
  root().corregirbytes();
  for (bool CompasPlayer::*each : {&CompasPlayer::PalmasyCajon, &CompasPlayer::Palmas, &CompasPlayer::Cajon,
                                   &CompasPlayer::Nudillos})
    this->*each = each == flag;

  const auto& on = root().ponercolor;
  const auto& off = root().quitarcolor;
  IconoPalmass->setColorTransform(flag == &CompasPlayer::Palmas ? on : off);
  IconoCajons->setColorTransform(flag == &CompasPlayer::Cajon ? on : off);
  IconoPalmass2->setColorTransform(flag == &CompasPlayer::Cajon ? on : off);
  IconoNudilloss->setColorTransform(flag == &CompasPlayer::Nudillos ? on : off);
  IconoPalmasyCajons->setColorTransform(flag == &CompasPlayer::PalmasyCajon ? on : off);

  // Stopped: the tap also starts the player. Playing: the loop choice takes
  // the new flag on the next frame, and the sound its sample on the next block.
  if (movieplay->visible()) {
    root().loadedSamples.clear();
    moviestop->setVisible(true);
    movieplay->setVisible(false);
    root().playy();
  }
}

void CompasPlayer::palmas() { elegirinstrumento(&CompasPlayer::Palmas); }
void CompasPlayer::cajon() { elegirinstrumento(&CompasPlayer::Cajon); }
void CompasPlayer::nudillos() { elegirinstrumento(&CompasPlayer::Nudillos); }
void CompasPlayer::palmasycajon() { elegirinstrumento(&CompasPlayer::PalmasyCajon); }

void CompasPlayer::mostrarmetronomo() {
  menusube = false;
  ocultarreloj();
  ocultarpalos();
  ocultarbulerias();
  maspalos->setVisible(false);
  if (metronomoactivado) return;

  root().mas->setVisible(false);
  ocultarloops();
  root().stopAllSound();
  NubeNegra->setX(kNubeOverList);
  metronomoactivado = true;
  root().fader1->setVisible(true);
  // The other accents keep what an earlier visit left; the loop choice lets the last one win.
  Acento[1] = true;
  botonquitarmenu->setX(kCloserClosedX);
  for (int n = 1; n <= 4; ++n) {
    Imagen2Acento[std::size_t(n)]->setY(kAccentsShownY);
    BotonAcento[std::size_t(n)]->setY(kAccentsShownY);
  }
  moviestop->setVisible(false);
  movieplay->setVisible(true);
  palo = kMetronomeCode;
  root().velocidadmaxima = kMetronomeMaximum;
  root().velocidadminima = kMetronomeMinimum;
  root().velocidadinicial = kMetronomeInitial;
  root().velocidadactual = kMetronomeInitial;
  root()._mp3 = root().platform.audio.asset(std::string(kMetronomeFirstLoop));
  Titulo->setText("Metrónomo");
  root().fader1->slider->setX(kMetronomeKnobX);
}

void CompasPlayer::acento(int n) {
  root().corregirbytes();
  for (int each = 1; each <= 4; ++each) {
    Acento[std::size_t(each)] = each == n;
    Imagen2Acento[std::size_t(each)]->setColorTransform(each == n ? root().ponercolor : root().quitarcolor);
  }
  root().stopAllSound();
  if (movieplay->visible()) {
    moviestop->setVisible(true);
    movieplay->setVisible(false);
  }
}

void CompasPlayer::playdesdeacento() { root().playy(); }

}  // namespace velzora
