#pragma once
// Where the compás player's objects stand, and the entries of the palo list
// and of the Bulerías submenu.

#include <algorithm>
#include <array>
#include <string_view>

#include "compas/compas_player.h"
#include "loopplayer/palo_table.h"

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
  const PaloEntry* palo;  // loaded by a press on the entry; the Bulerías entry has none and opens the submenu
};

// The entry of the palo list that opens the Bulerías submenu.
inline constexpr PaloListEntry kBuleriasOpener{"botonbulerias", "TextoBulerias1", "Bulerías", nullptr};

// The entries of the palos of `route`, with the Bulerías entry in the palo
// list, top to bottom in the alphabetical order of their texts.
template <std::size_t Size>
constexpr std::array<PaloListEntry, Size> paloListEntries(PaloRoute route) {
  std::array<PaloListEntry, Size> entries{};
  std::size_t n = 0;
  if (route == PaloRoute::List) entries[n++] = kBuleriasOpener;
  for (const PaloEntry& palo : kPaloTable)
    if (palo.route == route) entries[n++] = {palo.button, palo.label, palo.entry, &palo};
  std::sort(entries.begin(), entries.end(),
            [](const PaloListEntry& a, const PaloListEntry& b) { return a.text < b.text; });
  return entries;
}

inline constexpr auto kPaloListEntries = paloListEntries<CompasPlayer::kPaloListSize>(PaloRoute::List);
inline constexpr auto kBuleriasEntries = paloListEntries<CompasPlayer::kBuleriasSize>(PaloRoute::Submenu);

}  // namespace velzora
