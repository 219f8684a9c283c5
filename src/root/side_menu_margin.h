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

// Adds the margin to `body` (its fill, its height); the body keeps the
// returned clipping window for as long as it lives.
std::unique_ptr<plat::DisplayObject> addSideMenuMargin(plat::Clip& body, double width, double closedX);

}  // namespace velzora
