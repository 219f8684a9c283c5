#pragma once
// The dance builder's solo-compás panel: fixed-tempo recordings of the
// dance builder's palo, one per 10-bpm band, picked on a knob.

#include <memory>
#include <string>
#include <vector>

#include "loopplayer/knob_fader.h"
#include "platform/event_loop.h"
#include "platform/sound.h"
#include "services/dance_builder_palo.h"

namespace velzora {

struct LoopPatterns;

// Its knob, track and shading are the speed fader's (KnobFader).
class FaderSoloCompas_38 : public KnobFader {
 public:
  // Its tempo range and knob tempo are kept in `patterns`; it plays the
  // loops of `danceBuilderPalo`.
  FaderSoloCompas_38(plat::Platform& platform, AllSound& allSound, LoopPatterns& patterns, const TablaoPalo& danceBuilderPalo);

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
  void playactionsolocompas();
  void reproducidesdefuera();
  void mutearguitarra();
  void frenar() override;
  void siempre2();

  // Withdraws every pending 300 ms start.
  void cancelPendingStarts();

 private:
  plat::Platform& platform_;
  LoopPatterns& patterns_;
  const TablaoPalo& danceBuilderPalo_;
  void scheduleStart();
  void playFromStart();

  // Asset name of SonidoSoloCompas, so a frame only loads a recording when the choice changes.
  std::string chosen_;
  std::vector<plat::TimerId> pendingStarts_;
};

}  // namespace velzora
