#pragma once
// What the speed fader and the solo-compás panel share: a track with a knob
// of class slideramplitude_85 (x 0..150), dragged with a grab offset kept
// here, a jump of the knob on a tap on the track, and a shading of the track
// that follows the knob. Each fader says what a release over the knob does,
// and registers its own per-frame handler once its parts exist, so that it
// runs after theirs.

#include <memory>
#include <string>

#include "loopplayer/fader_knob.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "services/all_sound.h"

namespace velzora {

class KnobFader : public plat::Clip {
 public:
  // Where the track, the knob and the shading lie, in the fader's units.
  struct Layout {
    double trackY, trackHeight;
    double knobY, knobHeight;
    double shadeY, shadeHeight;
  };

  slideramplitude_85* slider = nullptr;
  // The track under the knob.
  plat::Button* botonspeed = nullptr;
  // Shading of the track; exactly one shows, following the knob.
  plat::Clip* sombraslider2 = nullptr;
  plat::Clip* sombrasliderder2 = nullptr;
  plat::Clip* sombrasliderizq2 = nullptr;

  // Grab offset of the drag, and 1 from a press on the knob to the next release anywhere.
  double extra = 0;
  int presstageamplitude1 = 0;

  void desplazar();                        // press on the knob
  virtual void frenar() = 0;               // release over the knob
  void upstage();                          // release anywhere
  void cambiarspeedrapido(double stageX);  // press on the track

 protected:
  KnobFader(plat::Platform& platform, AllSound& allSound, std::string name, const Layout& layout);

  void shadeTrack();

  AllSound& allSound_;
};

}  // namespace velzora
