#pragma once
// The saved dances' part: the my-dances panel over the dance builder's
// lists, which the dance list's save button opens and the back key closes.
// It tells the screen state which object is its panel.

#include "saveddances/mis_bailes.h"

namespace velzora {

class Placer;
class ScreenState;

class SavedDances {
 public:
  SavedDances(const MisBailesUses& uses, ScreenState& screen) : uses_(uses), screen_(screen) {}

  // Places the panel at the placer's depth.
  void buildSavedDancesPanel(Placer& place);

  MisBailes* MiBaile = nullptr;
  void openSavedDances() { MiBaile->setVisible(true); }
  void closeSavedDances() { MiBaile->setVisible(false); }

 private:
  MisBailesUses uses_;
  ScreenState& screen_;
};

}  // namespace velzora
