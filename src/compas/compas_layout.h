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
  std::string_view buttonName;
  std::string_view labelName;
  std::string_view text;
  void (CompasPlayer::*handler)();  // the press on the entry
};

// Top to bottom as the list shows them.
inline constexpr std::array<PaloListEntry, CompasPlayer::kPaloListSize> kPaloListEntries{{
    {"botonalegrias", "TextoAlegrias1", "Alegrías", &CompasPlayer::irareproductorss},
    {"botonbulerias", "TextoBulerias1", "Bulerías", &CompasPlayer::iramenubulerias},
    {"botonfandangos", "TextoFandangos1", "Fandangos", &CompasPlayer::irafandangos},
    {"botonjaleos", "TextoJaleos1", "Jaleos", &CompasPlayer::irajaleos},
    {"botonrumba", "TextoRumba1", "Rumba", &CompasPlayer::rumba1},
    {"botonseguiriya", "TextoSeguiriya1", "Seguiriya", &CompasPlayer::iraseguiriya},
    {"botonsevillanas", "TextoSevillanas1", "Sevillanas", &CompasPlayer::irasevillanas},
    {"botonsolea", "TextoSolea1", "Soleá", &CompasPlayer::irasolea},
    {"botontangos", "TextoTangos1", "Tangos", &CompasPlayer::iratangos},
    {"botontanguillos", "TextoTanguillos1", "Tanguillos", &CompasPlayer::iratanguillos},
    {"botontientos", "TextoTientos1", "Tientos", &CompasPlayer::iratientos},
    {"botonzapateado", "TextoZapateado1", "Zapateado", &CompasPlayer::irazapateado},
}};

inline constexpr std::array<PaloListEntry, CompasPlayer::kBuleriasSize> kBuleriasEntries{{
    {"botonbuleriasal12", "TextoBuleriasal121", "Bulerías al 12", &CompasPlayer::irareproductor234g},
    {"botonbuleriasalgolpe", "TextoBuleriasGolpe1", "Bulerías al golpe", &CompasPlayer::irareproductor234gf},
    {"botonbuleriasjerez", "TextoBuleriasJerez1", "Bulerías de Jerez", &CompasPlayer::irareproductord234gf},
}};

}  // namespace velzora
