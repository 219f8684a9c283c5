#pragma once
// The compás player's speed fader: a track with a knob whose x (0..150) is
// the only tempo input, the track's shading, the three tempo texts, and on
// every frame after them the beat-clock drive.

#include "loopplayer/fader_knob.h"
#include "platform/display.h"

namespace velzora {

class AppRoot;

class FaderVelocidad_83 : public plat::Clip {
 public:
  // Registers its handlers and its per-frame handler, and puts the knob at 0.
  explicit FaderVelocidad_83(AppRoot& root);

  slideramplitude_85* slider = nullptr;
  // The track under the knob (not the dance builder's tempo button).
  plat::Button* botonspeed = nullptr;
  // Shading of the track; exactly one shows, following the knob.
  plat::Clip* sombraslider2 = nullptr;
  plat::Clip* sombrasliderder2 = nullptr;
  plat::Clip* sombrasliderizq2 = nullptr;
  plat::TextField* displayvelocidad = nullptr;
  plat::TextField* maxima = nullptr;
  plat::TextField* minima = nullptr;

  // Grab offset of the drag, and 1 from a press on the knob to the next release anywhere.
  double extra = 0;
  int presstageamplitude1 = 0;

  void desplazar();                           // press on the knob
  void frenar();                              // release over the knob
  void upstage();                             // release anywhere
  void cambiarspeedrapido(double stageX);     // press on the track
  void siempre2();                            // every display frame

 private:
  void shadeTrack();
  void writeTempos();
  // A stop of all sound that also withdraws the players' pending starts.

  AppRoot& root_;
};

}  // namespace velzora
