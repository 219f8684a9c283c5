#pragma once
// The dance list's tempo button and guitar switch: each clip shows its
// setting as its frame and wires its own inner button to change it.

#include "platform/display.h"

namespace velzora {

class AppRoot;

// Frames 1, 2, 3: tempo levels 1, 2, 3.
class SpeedButon_31 : public plat::Clip {
 public:
  SpeedButon_31(AppRoot& root, plat::Rect at);
  // Silences what plays and steps the tempo level 1 → 2 → 3 → 1.
  void cambiarspeed();

  plat::Button* botonspeed = nullptr;

 private:
  AppRoot& root_;
};

// Frame 1: cante with guitar; frame 2: without.
class SilenciarGuitarra_32 : public plat::Clip {
 public:
  SilenciarGuitarra_32(AppRoot& root, plat::Rect at);
  // Silences what plays and switches the guitar of the cante clips.
  void silenciaviola();

  plat::Button* butonsilenciarguitarspeed = nullptr;

 private:
  AppRoot& root_;
};

}  // namespace velzora
