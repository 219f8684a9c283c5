#pragma once
// The four beat clocks: dials whose frames show the hand at one count. The
// beat-clock drive puts them on their frame; a tap on one hides it.

#include <string>

#include "platform/display.h"

namespace velzora {

struct CompasPlayer;

class BeatClock : public plat::Clip {
 public:
  plat::Button* botonreloj = nullptr;
  plat::TextField* cuenta = nullptr;  // the count the hand points at

 protected:
  // `countOfFrame` gives the count a frame shows, 0 for a face between counts.
  // `face` names the drawing of the dial, a frame per clip frame.
  BeatClock(CompasPlayer& player, std::string name, std::string face, int totalFrames, int (*countOfFrame)(int frame));
};

class Reloj12 : public BeatClock {
 public:
  explicit Reloj12(CompasPlayer& player);
};

class Reloj3 : public BeatClock {
 public:
  explicit Reloj3(CompasPlayer& player);
};

class Reloj4 : public BeatClock {
 public:
  explicit Reloj4(CompasPlayer& player);
};

class Reloj5 : public BeatClock {
 public:
  explicit Reloj5(CompasPlayer& player);
};

}  // namespace velzora
