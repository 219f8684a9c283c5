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
  OffscreenStage(int width, int height);
  ~OffscreenStage();
  OffscreenStage(const OffscreenStage&) = delete;
  OffscreenStage& operator=(const OffscreenStage&) = delete;

  bool ready() const { return renderer_ != nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }
  void draw(const Container& root, bool withText = true);
  // The lines of text the last draw set, with their sizes.
  const std::vector<SceneRenderer::DrawnLine>& drawnLines() const { return scene_->drawnLines(); }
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
