#pragma once
// Where the stage stands in a window of any size: scaled to fit, keeping its
// shape, centred between black bars. Drawing uses it in the renderer's
// pixels, the pointer in the window's own units (they differ on high-density
// screens). Points in the bars map to stage coordinates outside the stage,
// where the stage's hit test finds nothing.

#include "platform/display.h"

namespace plat {

struct StageViewport {
  double scale = 1;
  double left = 0, top = 0;  // the stage's corner in the window
  double width = 0, height = 0;  // the stage's size in the window
  // What each axis is drawn at: the stage's edges on the viewport's, so no
  // column or row of the viewport is left out.
  double scaleX = 1, scaleY = 1;

  static StageViewport fit(double windowWidth, double windowHeight, double stageWidth, double stageHeight);
  Point toStage(Point window) const;
};

}  // namespace plat
