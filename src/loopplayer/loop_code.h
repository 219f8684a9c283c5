#pragma once
// The code of what the compás player plays: a palo's base rhythm, one of
// the loop panels' patterns, the metronome or nothing. The named values are
// the palos' own; a pattern is a further number of the same code
// (`LoopCode{111}`). The tables keyed by the code (block sizes, loop
// ladders, beat clocks) hold its number.

namespace velzora {

enum class LoopCode : int {
  Solea = 0,
  Alegrias = 1,
  Fandangos = 3,
  BuleriasAlGolpe = 4,  // also Jaleos
  Seguiriya = 5,
  Tientos = 6,
  Sevillanas = 7,
  Rumba = 8,
  Tangos = 9,
  Tanguillos = 10,
  Zapateado = 11,
  Metronome = 20,
  BuleriasAl12 = 21,
  BuleriasDeJerez = 23,
  None = 1000,  // nothing chosen yet
};

constexpr int number(LoopCode code) { return static_cast<int>(code); }

}  // namespace velzora
