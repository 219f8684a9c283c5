#pragma once
// The loop panels and their patterns, gathered from the palos' rows: the
// asset tool reads this header to know which loops to synthesize, the app to
// build the panels and load a pattern into the player. Plain data headers
// only, on purpose.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "loopplayer/loop_code.h"
#include "loopplayer/palo_table.h"

namespace velzora {

struct PatternPanel {
  std::string_view object;     // root object name of the panel clip
  std::string_view className;  // the drawn symbol the panel stands for
  std::string_view title;      // palo shown on the panel
  int patterns;                // buttons patron1..patronN
  PaloIndex palo;              // whose loops button opens it
};

// How many palos have a loop panel.
constexpr int panelledPalos() {
  int count = 0;
  for (const PaloEntry& palo : kPaloTable) count += palo.panel.object.empty() ? 0 : 1;
  return count;
}

inline constexpr int kPatternPanelCount = panelledPalos();
inline constexpr int kMaxPatternsPerPanel = 6;

// The panels of the palos' rows, in the alphabetical order of their objects.
constexpr std::array<PatternPanel, kPatternPanelCount> patternPanels() {
  std::array<PatternPanel, kPatternPanelCount> panels{};
  std::size_t n = 0;
  for (std::size_t i = 0; i < kPaloTable.size(); ++i) {
    const LoopPanelPlan& plan = kPaloTable[i].panel;
    if (!plan.object.empty())
      panels[n++] = {plan.object, plan.className, plan.title, int(plan.buttons.size()), PaloIndex(i)};
  }
  std::sort(panels.begin(), panels.end(), [](const PatternPanel& a, const PatternPanel& b) { return a.object < b.object; });
  return panels;
}

inline constexpr std::array<PatternPanel, kPatternPanelCount> kPatternPanels = patternPanels();

// The panel whose palo is `palo`, or -1 where it has none.
constexpr int panelOf(PaloIndex palo) {
  for (int panel = 0; panel < kPatternPanelCount; ++panel)
    if (kPatternPanels[static_cast<std::size_t>(panel)].palo == palo) return panel;
  return -1;
}

// One pattern button of a panel: what a press writes into the player.
struct PatternRow : PatternButton {
  int panel;   // index into kPatternPanels
  int number;  // N of patron<N> / accionpatron<N> / Loop<N>
};

constexpr int patternButtons() {
  int count = 0;
  for (const PatternPanel& panel : kPatternPanels) count += panel.patterns;
  return count;
}

inline constexpr int kPatternCount = patternButtons();

// Every panel's buttons, panel by panel in the order of kPatternPanels.
constexpr std::array<PatternRow, kPatternCount> patternRows() {
  std::array<PatternRow, kPatternCount> rows{};
  std::size_t n = 0;
  for (int panel = 0; panel < kPatternPanelCount; ++panel) {
    const LoopPanelPlan& plan = paloEntry(kPatternPanels[static_cast<std::size_t>(panel)].palo).panel;
    for (std::size_t i = 0; i < plan.buttons.size(); ++i) {
      rows[n++] = {plan.buttons[i], panel, int(i) + 1};
    }
  }
  return rows;
}

inline constexpr std::array<PatternRow, kPatternCount> kPatternRows = patternRows();

// The panel the loops button opens for `loopCode`: that of the palo whose
// code or patterns it is; -1 for a palo without a panel or a code of none.
constexpr int patternFamilyPanel(LoopCode loopCode) {
  const PaloEntry* palo = paloOfCode(loopCode);
  if (!palo) return -1;
  for (int panel = 0; panel < kPatternPanelCount; ++panel)
    if (paloEntry(kPatternPanels[static_cast<std::size_t>(panel)].palo).loopCode == palo->loopCode) return panel;
  return -1;
}

// The row of pattern `number` (1-based) of `panel`, or nullptr.
constexpr const PatternRow* patternRow(int panel, int number) {
  for (const auto& row : kPatternRows) {
    if (row.panel == panel && row.number == number) return &row;
  }
  return nullptr;
}

}  // namespace velzora
