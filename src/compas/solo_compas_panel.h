#pragma once
// The dance builder's solo-compás panel: fixed-tempo recordings of the
// dance builder's palo, one per 10-bpm band, picked on a knob.

#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/event_loop.h"
#include "platform/sound.h"

namespace velzora {

class AppRoot;
class slideramplitude_85;

class FaderSoloCompas_38 : public plat::Clip {
 public:
  explicit FaderSoloCompas_38(AppRoot& root);

  // Knob and track, as on the speed fader.
  slideramplitude_85* slider = nullptr;
  plat::Button* botonspeed = nullptr;
  plat::DisplayObject* sombraslider2 = nullptr;
  plat::DisplayObject* sombrasliderder2 = nullptr;
  plat::DisplayObject* sombrasliderizq2 = nullptr;
  plat::TextField* displayvelocidadsolocompas = nullptr;
  plat::TextField* maxima = nullptr;
  plat::TextField* minima = nullptr;
  plat::Button* botonstopsolocompas = nullptr;
  // Shown means stopped; hidden means starting or playing.
  plat::Clip* playsolocompas = nullptr;
  plat::Button* botonguitaroff = nullptr;
  // Shown means guitar off (palmas alone).
  plat::Clip* guitaroff = nullptr;

  // The recording the next start plays, chosen on every frame.
  std::shared_ptr<plat::Sound> SonidoSoloCompas;
  // The panel's own channel: the volume fader never touches it.
  std::shared_ptr<plat::Channel> canalsolocompas;
  // Drag state: grab offset and whether a press on the knob is held.
  double extra = 0;
  int presstageamplitude1 = 0;

  void playactionsolocompas();
  void reproducidesdefuera();
  void mutearguitarra();
  void desplazar();
  void frenar();
  void upstage();
  void cambiarspeedrapido(double stageX);
  void siempre2();

  // Withdraws every pending 300 ms start.
  void cancelPendingStarts();

 private:
  void scheduleStart();
  void playFromStart();

  AppRoot& root_;
  // Asset name of SonidoSoloCompas, so a frame only loads a recording when the choice changes.
  std::string chosen_;
  std::vector<plat::TimerId> pendingStarts_;
};

}  // namespace velzora
