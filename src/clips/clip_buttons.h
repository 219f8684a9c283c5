#pragma once
// The dance list's tempo button and guitar switch: each clip shows its
// setting as its frame and wires its own inner button to change it.

#include "platform/display.h"
#include "services/all_sound.h"

namespace velzora {

// Frames 1, 2, 3: tempo levels 1, 2, 3.
class SpeedButon_31 : public plat::Clip {
 public:
  // It steps `tempo`.
  SpeedButon_31(int& tempo, AllSound& allSound, plat::Rect at);
  // Silences what plays and steps the tempo level 1 → 2 → 3 → 1.
  void cambiarspeed();

  plat::Button* botonspeed = nullptr;

 private:
  int& tempo_;
  AllSound& allSound_;
};

// Frame 1: cante with guitar; frame 2: without.
class SilenciarGuitarra_32 : public plat::Clip {
 public:
  // It switches `guitar`.
  SilenciarGuitarra_32(int& guitar, AllSound& allSound, plat::Rect at);
  // Silences what plays and switches the guitar of the cante clips.
  void silenciaviola();

  plat::Button* butonsilenciarguitarspeed = nullptr;

 private:
  int& guitar_;
  AllSound& allSound_;
};

}  // namespace velzora
