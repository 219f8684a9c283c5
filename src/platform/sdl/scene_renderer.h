#pragma once
// Draws the display tree each frame: every object as a plain rectangle in
// its fill colour, texts, buttons with their labels, clips with a look per
// frame; colour transforms multiply down the tree, masks clip.

#include <SDL.h>

#include "platform/display.h"
#include "platform/sdl/text_renderer.h"

namespace plat {

class SceneRenderer {
 public:
  explicit SceneRenderer(SDL_Renderer* renderer) : renderer_(renderer), text_(renderer) {}
  void draw(const Container& root);

 private:
  void drawObject(const DisplayObject& object, const ColorTransform& inherited, const SDL_Rect* clip);
  void fillRect(const Rect& r, std::uint32_t rgba, const ColorTransform& tint);
  void drawText(const TextField& field, const Rect& r, const ColorTransform& tint);
  void drawLabel(const std::string& label, const Rect& r, const ColorTransform& tint);
  void drawFrameMark(const Clip& clip, const Rect& r, const ColorTransform& tint);

  SDL_Renderer* renderer_;
  TextRenderer text_;
};

}  // namespace plat
