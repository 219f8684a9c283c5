#pragma once
// The colour states mark an item as selected, not selected or unavailable:
// copies of the palmas icon's placed transform whose four multipliers (alpha
// too, so a dimmed item is also partly transparent) carry one value.

#include "platform/display.h"

namespace velzora {

inline constexpr double kSelectedMultiplier = 1;
inline constexpr double kNotSelectedMultiplier = 0.8;
inline constexpr double kUnavailableMultiplier = 0.5;

// The three states as the main screen sets them up; the parts that mark
// their items are given them.
struct ColourStates {
  plat::ColorTransform ponercolor;          // selected
  plat::ColorTransform quitarcolor;         // not selected
  plat::ColorTransform quitarcolordeltodo;  // unavailable
};

inline void setMultipliers(plat::ColorTransform& state, double multiplier) {
  state.redMultiplier = multiplier;
  state.greenMultiplier = multiplier;
  state.blueMultiplier = multiplier;
  state.alphaMultiplier = multiplier;
}

}  // namespace velzora
