#pragma once
// The compás player's speed fader: a track with a knob whose x (0..150) is
// the only tempo input, the track's shading, the three tempo texts, and on
// every frame after them the beat-clock drive.

#include "loopplayer/knob_fader.h"

namespace velzora {

class FaderVelocidad_83 : public KnobFader {
 public:
  // Registers its handlers and its per-frame handler, and puts the knob at 0.
  explicit FaderVelocidad_83(AppRoot& root);

  plat::TextField* displayvelocidad = nullptr;
  plat::TextField* maxima = nullptr;
  plat::TextField* minima = nullptr;

  void frenar() override;    // release over the knob: restarts a playing loop
  void siempre2();           // every frame: shading, texts, then the beat-clock drive

 private:
  void writeTempos();
};

}  // namespace velzora
