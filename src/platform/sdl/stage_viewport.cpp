/*
 * Fits a stage into a window at one scale, rounds its size, and takes each axis's scale from the
 * rounded size so that toStage() matches it.
 */
#include "platform/sdl/stage_viewport.h"

#include <algorithm>
#include <cmath>

namespace plat {

StageViewport StageViewport::fit(double windowWidth, double windowHeight, double stageWidth, double stageHeight) {
  if (windowWidth <= 0 || windowHeight <= 0 || stageWidth <= 0 || stageHeight <= 0) return {};
  StageViewport v;
  v.scale = std::min(windowWidth / stageWidth, windowHeight / stageHeight);
  // Whole pixels, so the bars and the stage meet on a pixel edge.
  v.width = std::max(1.0, std::round(stageWidth * v.scale));
  v.height = std::max(1.0, std::round(stageHeight * v.scale));
  // A 550x400 stage in 1000x700: scale 1.75, width 962.5 rounded to 963, left floor(18.5) = 18.
  v.left = std::floor((windowWidth - v.width) / 2);
  v.top = std::floor((windowHeight - v.height) / 2);
  v.scaleX = v.width / stageWidth;
  v.scaleY = v.height / stageHeight;
  return v;
}

Point StageViewport::toStage(Point window) const {
  return {(window.x - left) / scaleX, (window.y - top) / scaleY};
}

}  // namespace plat
