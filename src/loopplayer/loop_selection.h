#pragma once
// What the loop player plays: the loop code of the palo (or the metronome)
// and the accompaniment or accent it is played with. The compás player sets
// it; the loop choice, the block sizes and the beat-clock drive read it.

#include <array>

#include "loopplayer/loop_code.h"

namespace velzora {

struct LoopSelection {
  LoopCode palo = LoopCode::Solea;
  std::array<bool, 5> Acento{};  // metronome accent patterns, 1-based
  bool PalmasyCajon = false;     // exactly one accompaniment flag is true
  bool Palmas = false;
  bool Cajon = false;
  bool Nudillos = false;
};

}  // namespace velzora
