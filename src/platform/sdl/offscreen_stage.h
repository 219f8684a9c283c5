#pragma once
// The scene renderer drawing a display tree into memory instead of a window,
// at the stage's size: for pictures of the screens and checks of what they
// show.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/sdl/scene_renderer.h"

namespace plat {

class OffscreenStage {
 public:
  // A stage of width by height units, drawn at `scale` pixels a unit.
  OffscreenStage(int width, int height, double scale = 1);
  ~OffscreenStage();
  OffscreenStage(const OffscreenStage&) = delete;
  OffscreenStage& operator=(const OffscreenStage&) = delete;

  bool ready() const { return renderer_ != nullptr; }
  // The picture's size in pixels.
  int width() const { return width_; }
  int height() const { return height_; }
  void draw(const Container& root, bool withText = true);
  // The lines of text the last draw set, with their sizes.
  const std::vector<SceneRenderer::DrawnLine>& drawnLines() const { return scene_->drawnLines(); }
  // Redraws only what changed since the last drawing; the repainted part of
  // the stage, in stage units (empty when nothing changed).
  SDL_Rect drawChanges(const Container& root);
  // 0xRRGGBBAA of a pixel of the last draw; 0 outside the picture.
  std::uint32_t pixel(int x, int y) const;
  // False, with the reason on stderr, when the file cannot be written.
  bool savePng(const std::string& path) const;

 private:
  int width_, height_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SceneRenderer> scene_;
};

}  // namespace plat
