#pragma once
// A side menu's body comes to rest a little right of its entries' column
// (where the slide stops is fixed), so its backdrop reaches left under the
// column. At its closed rest the body stands just off the stage's right
// edge, where that margin would peep in: the margin is clipped to the stage
// left of where it stands then, so it slides in with the body and never
// shows while the menu is closed.

#include <memory>

#include "platform/display.h"

namespace velzora {

// At rest both menus' bodies reach this far left: under their entries, which
// stand at x 260, and under the volume fader, at x 256.
inline constexpr double kSideMenuLeftX = 250;

// Adds the margin to `body` (its fill, drawing and height) from kSideMenuLeftX to
// where the body rests open; the body keeps the returned clipping window for
// as long as it lives.
std::unique_ptr<plat::DisplayObject> addSideMenuMargin(plat::Clip& body, double openRestX, double closedX);

// The margin shows only while the menu opens or is open: as it closes, taps
// go through the margin's strip to the screen beneath at once.
void showSideMenuMargin(plat::Clip& body, bool opening);

}  // namespace velzora
