#pragma once
// Draws the display tree: each object as its drawing from the artwork (the
// frame of a clip that it is on), else as a rectangle in its fill colour;
// texts and button labels set at the size they are shown at. Colour
// transforms multiply down the tree, masks clip.
//
// drawChanges() redraws only where the picture changed since the last
// drawing: each drawing keeps what every object looked like and where it
// drew; the next one compares, and repaints the union of the old and new
// places of what changed, appeared, went or changed depth, clipped to it.

#include <SDL.h>

#include <filesystem>
#include <optional>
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
  // Redraws what changed since the last drawing (all of it the first time)
  // and returns the part of the stage repainted, in stage units; empty when
  // nothing changed. The scale and viewport must be those of the last one.
  SDL_Rect drawChanges(const Container& root);
  // Between draws: makes one frame of a stepping clip ready (Artwork);
  // false when there is nothing to make.
  bool prepareAhead() { return art_.prepareAhead(); }

  // One line of a text or label as the last draw set it, where its masks
  // let any of it be seen: the size its letters were shown at and where,
  // in stage units, and the size its field or button asked for.
  struct DrawnLine {
    const DisplayObject* object;
    std::string text;
    double size;
    Rect at;
    double asked;
  };
  const std::vector<DrawnLine>& drawnLines() const { return drawnLines_; }

  // What a button's label is drawn in, before its colour transform.
  static constexpr std::uint32_t kLabelColour = 0xFFFFFFFF;

 private:
  // What one object drew, and where (in stage units, within its mask).
  struct Look {
    const DisplayObject* object = nullptr;
    Rect rect;
    ColorTransform tint;
    std::optional<SDL_Rect> clip;
    std::uint32_t fill = 0, textColor = 0;
    std::string art, text;
    int frame = 0;
    double fontSize = 0, scale = 0;
    int align = 0;
    Rect extent;
    bool sameAs(const Look& o) const;
  };
  // Measuring walks the tree as drawing does and records every object's
  // look instead of painting; painting with `area` paints only what
  // reaches into it.
  void walk(const Container& root, bool measure, const std::optional<SDL_Rect>& area);
  void drawObject(const DisplayObject& object, const ColorTransform& inherited, const std::optional<SDL_Rect>& clip);
  Look lookOf(const DisplayObject& object, const Rect& r, const ColorTransform& tint,
              const std::optional<SDL_Rect>& clip) const;
  // Where a primitive lands: measured, or painted unless it is out of reach.
  bool paints(const SDL_FRect& at);
  void finishDrawing();
  // Clips what is drawn next to a rectangle of stage units; none: no clip.
  void clipTo(const SDL_Rect* stageUnits);
  bool drawArt(const DisplayObject& object, const Rect& r, const ColorTransform& tint);
  void fillRect(const Rect& r, std::uint32_t rgba, const ColorTransform& tint);
  void drawText(const TextField& field, const Rect& r, const ColorTransform& tint);
  void drawLabel(const Button& button, const Rect& r, const ColorTransform& tint);
  // Draws one line of `object` at `size` stage units, fitted into `width`;
  // its height.
  float drawLine(const DisplayObject& object, const std::string& line, double size, float x, float y, float width,
                 bool centred, const SDL_Color& colour);
  int pixelSize(double size) const;
  // A rectangle of stage units on the whole pixels its edges round to; one of
  // `width` by `height` pixels from the pixel its corner rounds to.
  SDL_FRect onPixels(double x, double y, double w, double h) const;
  SDL_FRect onPixelsAtSize(double x, double y, int width, int height) const;
  // Measuring: whether any of `at` lies inside the masks of the object now
  // drawn.
  bool seen(const SDL_FRect& at) const;

  SDL_Renderer* renderer_;
  TextRenderer text_;
  Artwork art_;
  float pixelsPerUnit_ = 1;  // the window's pixels per stage unit
  float scaleX_ = 1, scaleY_ = 1;  // the same, along each axis
  bool withText_ = true;
  std::vector<DrawnLine> drawnLines_;

  std::vector<Look> looks_;  // of the last drawing, in the order drawn
  bool looksValid_ = false;
  bool measuring_ = false;
  bool painting_ = true;
  std::vector<Look> measured_;
  std::size_t current_ = 0;  // measuring: the look of the object now drawn
  std::size_t nextLook_ = 0;  // painting: the look of the object now drawn
  std::optional<SDL_Rect> area_;
  bool skipOwn_ = false;  // painting: the object now drawn lies outside the area
};

}  // namespace plat
