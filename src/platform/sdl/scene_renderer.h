#pragma once
// Draws the display tree: each object as its drawing from the artwork (the
// frame of a clip that it is on), else as a rectangle in its fill colour;
// texts and button labels set at the size they are shown at. Colour
// transforms multiply down the tree, masks clip.

#include <SDL.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/sdl/artwork.h"
#include "platform/sdl/text_renderer.h"

namespace plat {

class SceneRenderer {
 public:
  explicit SceneRenderer(SDL_Renderer* renderer, std::filesystem::path artDirectory = defaultArtDirectory())
      : renderer_(renderer), text_(renderer), art_(renderer, std::move(artDirectory)) {}
  // `withText` false leaves texts and labels out, to see what lies under them.
  void draw(const Container& root, bool withText = true);

  // One line of a text or label as the last draw set it: the size its
  // letters were shown at and where, in stage units.
  struct DrawnLine {
    const DisplayObject* object;
    std::string text;
    double size;
    Rect at;
  };
  const std::vector<DrawnLine>& drawnLines() const { return drawnLines_; }

  // What a button's label is drawn in, before its colour transform.
  static constexpr std::uint32_t kLabelColour = 0xFFFFFFFF;

 private:
  void drawObject(const DisplayObject& object, const ColorTransform& inherited, const SDL_Rect* clip);
  bool drawArt(const DisplayObject& object, const Rect& r, const ColorTransform& tint);
  void fillRect(const Rect& r, std::uint32_t rgba, const ColorTransform& tint);
  void drawText(const TextField& field, const Rect& r, const ColorTransform& tint);
  void drawLabel(const Button& button, const Rect& r, const ColorTransform& tint);
  // Draws one line of `object` at `size` stage units, fitted into `width`;
  // its height.
  float drawLine(const DisplayObject& object, const std::string& line, double size, float x, float y, float width,
                 bool centred, const SDL_Color& colour);
  int pixelSize(double size) const;

  SDL_Renderer* renderer_;
  TextRenderer text_;
  Artwork art_;
  float pixelsPerUnit_ = 1;  // the window's pixels per stage unit
  bool withText_ = true;
  std::vector<DrawnLine> drawnLines_;
};

}  // namespace plat
