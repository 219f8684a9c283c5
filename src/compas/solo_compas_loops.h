#pragma once
// The recordings of the solo-compás panel, one per 10-bpm band, as plain
// data the asset tool can read without the app.

#include <array>
#include <string_view>

#include "services/dance_builder_palo.h"

namespace velzora {

struct SoloCompasLoop {
  std::string_view name;  // asset name
  int tempo;              // band k in bpm, played as recorded
  TablaoPalo palo;        // whose compás it plays; the palmas alone serve both palos
  bool guitar;            // guitar with palmas (true) or palmas alone
};

inline constexpr int kSoloCompasLoopCount = 43;

inline constexpr std::array<SoloCompasLoop, kSoloCompasLoopCount> SoloCompasLoops{{
    {"Alsc120", 120, TablaoPalo::Alegrias, true},
    {"Alsc130", 130, TablaoPalo::Alegrias, true},
    {"Alsc140", 140, TablaoPalo::Alegrias, true},
    {"Alsc150", 150, TablaoPalo::Alegrias, true},
    {"Alsc160", 160, TablaoPalo::Alegrias, true},
    {"Alsc170", 170, TablaoPalo::Alegrias, true},
    {"Alsc180", 180, TablaoPalo::Alegrias, true},
    {"Alsc190", 190, TablaoPalo::Alegrias, true},
    {"Alsc200", 200, TablaoPalo::Alegrias, true},
    {"Alsc210", 210, TablaoPalo::Alegrias, true},
    {"Alsc220", 220, TablaoPalo::Alegrias, true},
    {"Alsc230", 230, TablaoPalo::Alegrias, true},
    {"Alsc240", 240, TablaoPalo::Alegrias, true},
    {"Sosc100", 100, TablaoPalo::Solea, true},
    {"Sosc110", 110, TablaoPalo::Solea, true},
    {"Sosc120", 120, TablaoPalo::Solea, true},
    {"Sosc130", 130, TablaoPalo::Solea, true},
    {"Sosc140", 140, TablaoPalo::Solea, true},
    {"Sosc150", 150, TablaoPalo::Solea, true},
    {"Sosc160", 160, TablaoPalo::Solea, true},
    {"Sosc170", 170, TablaoPalo::Solea, true},
    {"Sosc180", 180, TablaoPalo::Solea, true},
    {"Sosc190", 190, TablaoPalo::Solea, true},
    {"Sosc200", 200, TablaoPalo::Solea, true},
    {"Sosc210", 210, TablaoPalo::Solea, true},
    {"Sosc220", 220, TablaoPalo::Solea, true},
    {"Sosc230", 230, TablaoPalo::Solea, true},
    {"Sosc240", 240, TablaoPalo::Solea, true},
    {"PalmasAlegrias100", 100, TablaoPalo::Alegrias, false},
    {"PalmasAlegrias110", 110, TablaoPalo::Alegrias, false},
    {"PalmasAlegrias120", 120, TablaoPalo::Alegrias, false},
    {"PalmasAlegrias130", 130, TablaoPalo::Alegrias, false},
    {"PalmasAlegrias140", 140, TablaoPalo::Alegrias, false},
    {"PalmasAlegrias150", 150, TablaoPalo::Alegrias, false},
    {"PalmasAlegrias160", 160, TablaoPalo::Alegrias, false},
    {"PalmasBulerias170", 170, TablaoPalo::Alegrias, false},
    {"PalmasBulerias180", 180, TablaoPalo::Alegrias, false},
    {"PalmasBulerias190", 190, TablaoPalo::Alegrias, false},
    {"PalmasBulerias200", 200, TablaoPalo::Alegrias, false},
    {"PalmasBulerias210", 210, TablaoPalo::Alegrias, false},
    {"PalmasBulerias220", 220, TablaoPalo::Alegrias, false},
    {"PalmasBulerias230", 230, TablaoPalo::Alegrias, false},
    {"PalmasBulerias240", 240, TablaoPalo::Alegrias, false},
}};

// The recording for a palo, guitar state and band; empty when there is none.
constexpr std::string_view soloCompasLoop(TablaoPalo palo, bool guitar, int tempo) {
  for (const auto& loop : SoloCompasLoops) {
    const bool paloFits = !guitar || loop.palo == palo;
    if (paloFits && loop.guitar == guitar && loop.tempo == tempo) return loop.name;
  }
  return {};
}

}  // namespace velzora
