#pragma once
// The list of further palo names: each plays the loops of a base palo and
// then shows its own name as the title.

#include <array>
#include <string>

#include "platform/display.h"
#include "platform/event_loop.h"

namespace velzora {

struct CompasPlayer;

class MasPalos_190 : public plat::Clip {
 public:
  static constexpr int kNames = 18;

  // A name plays the loops of its base palo on `player`.
  MasPalos_190(CompasPlayer& player, plat::EventLoop& loop);

  std::array<plat::Button*, kNames + 1> boton{};  // boton01..boton18, 1-based
  std::string renombre;                           // the name the next title change writes

  void maspalos(int n);  // press on boton n: hide, remember the name, retitle in 10 ms
  void renombrar();

 private:
  CompasPlayer& player_;
  plat::EventLoop& loop_;
};

}  // namespace velzora
