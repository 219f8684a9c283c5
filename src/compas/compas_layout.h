#pragma once
// Where the compás player's objects stand, and the entries of the palo list
// and of the Bulerías submenu.

#include <array>
#include <string_view>

#include "compas/compas_player.h"

namespace velzora {

// Positions that carry a state.
inline constexpr double kPaloListShownX = 170;
inline constexpr double kPaloListParkedX = 1500;
inline constexpr double kBuleriasButtonShownX = 150;
inline constexpr double kBuleriasLabelShownX = 145;
inline constexpr double kBuleriasParkedX = 1000;
inline constexpr double kNubeOverList = 60;
inline constexpr double kNubeAside = 500;
inline constexpr double kAccentsShownY = 400;
inline constexpr double kAccentsParkedY = 1500;
inline constexpr double kClocksParkedX = 1000;
inline constexpr double kClockShownX = 240;
inline constexpr double kClockShownY = 430;
inline constexpr double kMenuEntriesShownX = 260;
inline constexpr double kMenuEntriesParkedX = 2000;
inline constexpr double kMenuClosedX = 700;
inline constexpr double kMenuOpenLimitX = 390;  // the body slides left while above it
inline constexpr double kMenuOpenRestX = 380;   // where that leaves it, from x 700 in steps of 40
inline constexpr double kMenuStep = 40;
inline constexpr double kCloserOpenX = 0;
inline constexpr double kCloserClosedX = -500;
inline constexpr double kCloserSlidingX = 2000;
inline constexpr double kCloserStartX = -1500;

struct PaloListEntry {
  plat::Button* CompasPlayer::*button;
  plat::Clip* CompasPlayer::*label;
  std::string_view buttonName;
  std::string_view labelName;
  std::string_view text;
};

// Top to bottom as the list shows them.
inline constexpr std::array<PaloListEntry, 12> kPaloListEntries{{
    {&CompasPlayer::botonalegrias, &CompasPlayer::TextoAlegrias1, "botonalegrias", "TextoAlegrias1", "Alegrías"},
    {&CompasPlayer::botonbulerias, &CompasPlayer::TextoBulerias1, "botonbulerias", "TextoBulerias1", "Bulerías"},
    {&CompasPlayer::botonfandangos, &CompasPlayer::TextoFandangos1, "botonfandangos", "TextoFandangos1", "Fandangos"},
    {&CompasPlayer::botonjaleos, &CompasPlayer::TextoJaleos1, "botonjaleos", "TextoJaleos1", "Jaleos"},
    {&CompasPlayer::botonrumba, &CompasPlayer::TextoRumba1, "botonrumba", "TextoRumba1", "Rumba"},
    {&CompasPlayer::botonseguiriya, &CompasPlayer::TextoSeguiriya1, "botonseguiriya", "TextoSeguiriya1", "Seguiriya"},
    {&CompasPlayer::botonsevillanas, &CompasPlayer::TextoSevillanas1, "botonsevillanas", "TextoSevillanas1",
     "Sevillanas"},
    {&CompasPlayer::botonsolea, &CompasPlayer::TextoSolea1, "botonsolea", "TextoSolea1", "Soleá"},
    {&CompasPlayer::botontangos, &CompasPlayer::TextoTangos1, "botontangos", "TextoTangos1", "Tangos"},
    {&CompasPlayer::botontanguillos, &CompasPlayer::TextoTanguillos1, "botontanguillos", "TextoTanguillos1",
     "Tanguillos"},
    {&CompasPlayer::botontientos, &CompasPlayer::TextoTientos1, "botontientos", "TextoTientos1", "Tientos"},
    {&CompasPlayer::botonzapateado, &CompasPlayer::TextoZapateado1, "botonzapateado", "TextoZapateado1", "Zapateado"},
}};

inline constexpr std::array<PaloListEntry, 3> kBuleriasEntries{{
    {&CompasPlayer::botonbuleriasal12, &CompasPlayer::TextoBuleriasal121, "botonbuleriasal12", "TextoBuleriasal121",
     "Bulerías al 12"},
    {&CompasPlayer::botonbuleriasalgolpe, &CompasPlayer::TextoBuleriasGolpe1, "botonbuleriasalgolpe",
     "TextoBuleriasGolpe1", "Bulerías al golpe"},
    {&CompasPlayer::botonbuleriasjerez, &CompasPlayer::TextoBuleriasJerez1, "botonbuleriasjerez",
     "TextoBuleriasJerez1", "Bulerías de Jerez"},
}};

}  // namespace velzora
