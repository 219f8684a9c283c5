#pragma once
// The compás player's speed fader: a track with a knob whose x (0..150) is
// the only tempo input, the track's shading, the three tempo texts, and on
// every frame after them the beat-clock drive.

#include <functional>

#include "loopplayer/knob_fader.h"

namespace velzora {

struct LoopPlayer;

class FaderVelocidad_83 : public KnobFader {
 public:
  // Registers its handlers and its per-frame handler, and puts the knob at 0.
  // It shows the tempos of `player` and drives its beat clock; a release over
  // the knob runs `knobReleased`, which restarts a playing loop and says
  // whether it did.
  FaderVelocidad_83(plat::Platform& platform, AllSound& allSound, LoopPlayer& player,
                    std::function<bool()> knobReleased);

  plat::TextField* displayvelocidad = nullptr;
  plat::TextField* maxima = nullptr;
  plat::TextField* minima = nullptr;

  void frenar() override;    // release over the knob
  void siempre2();           // every frame: shading, texts, then the beat-clock drive

 private:
  void writeTempos();

  LoopPlayer& player_;
  std::function<bool()> knobReleased_;
};

}  // namespace velzora
