/*
 * Builds the my-dances panel, which the stage then owns; opening or closing it before that
 * dereferences null.
 */
#include "saveddances/saved_dances.h"

#include <memory>

#include "services/placer.h"
#include "services/screen_state.h"

namespace velzora {

void SavedDances::buildSavedDancesPanel(Placer& place) {
  MiBaile = place.add(std::make_unique<MisBailes>(uses_), MisBailes::kBounds, 0);
  screen_.setPanel(DanceBuilderPanel::SavedDances, MiBaile);
}

}  // namespace velzora
