#pragma once
// One loop-pattern panel: a button per pattern with its icon beside it; a
// press loads the pattern into the player and restarts it.

#include <array>

#include "compas/pattern_table.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "services/colour_states.h"

namespace velzora {

struct CompasPlayer;
struct LoopPlayer;

class LoopsPanel : public plat::Clip {
 public:
  // A pattern loads into `player` and shows `compas`'s Stop.
  LoopsPanel(plat::Platform& platform, LoopPlayer& player, CompasPlayer& compas, const ColourStates& colours,
             int panelIndex);

  int panelIndex() const { return panelIndex_; }
  int patternCount() const;
  // 1-based, up to patternCount().
  plat::Button* patron(int n) const { return patron_.at(static_cast<std::size_t>(n)); }
  plat::Clip* Loop(int n) const { return loop_.at(static_cast<std::size_t>(n)); }

  // Every icon back to not selected.
  void quitarcolores();
  // Shows Stop, hides Play and restarts the loop player with what it holds.
  void darlealplay();
  // The press on patron<n>.
  void accionpatron(int n);

 private:
  plat::Platform& platform_;
  LoopPlayer& player_;
  CompasPlayer& compas_;
  const ColourStates& colours_;
  int panelIndex_;
  std::array<plat::Button*, kMaxPatternsPerPanel + 1> patron_{};
  std::array<plat::Clip*, kMaxPatternsPerPanel + 1> loop_{};
};

}  // namespace velzora
