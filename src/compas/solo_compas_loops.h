#pragma once
// The recordings of the solo-compás panel, one per 10-bpm band, as plain
// data the asset tool can read without the app.

#include <array>
#include <string_view>

namespace velzora {

// palocantes values the panel knows.
inline constexpr int kSoloCompasSolea = 0;
inline constexpr int kSoloCompasAlegrias = 1;
// Palmas recordings serve both palos.
inline constexpr int kSoloCompasEitherPalo = -1;

struct SoloCompasLoop {
  std::string_view name;  // asset name
  int tempo;              // band k in bpm, played as recorded
  int palo;               // palocantes, or kSoloCompasEitherPalo
  bool guitar;            // guitar with palmas (true) or palmas alone
};

inline constexpr int kSoloCompasLoopCount = 43;

inline constexpr std::array<SoloCompasLoop, kSoloCompasLoopCount> SoloCompasLoops{{
    {"Alsc120", 120, kSoloCompasAlegrias, true},
    {"Alsc130", 130, kSoloCompasAlegrias, true},
    {"Alsc140", 140, kSoloCompasAlegrias, true},
    {"Alsc150", 150, kSoloCompasAlegrias, true},
    {"Alsc160", 160, kSoloCompasAlegrias, true},
    {"Alsc170", 170, kSoloCompasAlegrias, true},
    {"Alsc180", 180, kSoloCompasAlegrias, true},
    {"Alsc190", 190, kSoloCompasAlegrias, true},
    {"Alsc200", 200, kSoloCompasAlegrias, true},
    {"Alsc210", 210, kSoloCompasAlegrias, true},
    {"Alsc220", 220, kSoloCompasAlegrias, true},
    {"Alsc230", 230, kSoloCompasAlegrias, true},
    {"Alsc240", 240, kSoloCompasAlegrias, true},
    {"Sosc100", 100, kSoloCompasSolea, true},
    {"Sosc110", 110, kSoloCompasSolea, true},
    {"Sosc120", 120, kSoloCompasSolea, true},
    {"Sosc130", 130, kSoloCompasSolea, true},
    {"Sosc140", 140, kSoloCompasSolea, true},
    {"Sosc150", 150, kSoloCompasSolea, true},
    {"Sosc160", 160, kSoloCompasSolea, true},
    {"Sosc170", 170, kSoloCompasSolea, true},
    {"Sosc180", 180, kSoloCompasSolea, true},
    {"Sosc190", 190, kSoloCompasSolea, true},
    {"Sosc200", 200, kSoloCompasSolea, true},
    {"Sosc210", 210, kSoloCompasSolea, true},
    {"Sosc220", 220, kSoloCompasSolea, true},
    {"Sosc230", 230, kSoloCompasSolea, true},
    {"Sosc240", 240, kSoloCompasSolea, true},
    {"PalmasAlegrias100", 100, kSoloCompasEitherPalo, false},
    {"PalmasAlegrias110", 110, kSoloCompasEitherPalo, false},
    {"PalmasAlegrias120", 120, kSoloCompasEitherPalo, false},
    {"PalmasAlegrias130", 130, kSoloCompasEitherPalo, false},
    {"PalmasAlegrias140", 140, kSoloCompasEitherPalo, false},
    {"PalmasAlegrias150", 150, kSoloCompasEitherPalo, false},
    {"PalmasAlegrias160", 160, kSoloCompasEitherPalo, false},
    {"PalmasBulerias170", 170, kSoloCompasEitherPalo, false},
    {"PalmasBulerias180", 180, kSoloCompasEitherPalo, false},
    {"PalmasBulerias190", 190, kSoloCompasEitherPalo, false},
    {"PalmasBulerias200", 200, kSoloCompasEitherPalo, false},
    {"PalmasBulerias210", 210, kSoloCompasEitherPalo, false},
    {"PalmasBulerias220", 220, kSoloCompasEitherPalo, false},
    {"PalmasBulerias230", 230, kSoloCompasEitherPalo, false},
    {"PalmasBulerias240", 240, kSoloCompasEitherPalo, false},
}};

// The recording for a palo, guitar state and band; empty when there is none.
constexpr std::string_view soloCompasLoop(int palo, bool guitar, int tempo) {
  for (const auto& loop : SoloCompasLoops) {
    const bool paloFits = guitar ? loop.palo == palo : loop.palo == kSoloCompasEitherPalo;
    if (paloFits && loop.guitar == guitar && loop.tempo == tempo) return loop.name;
  }
  return {};
}

}  // namespace velzora
