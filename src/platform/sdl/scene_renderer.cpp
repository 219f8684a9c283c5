#include "platform/sdl/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "platform/sdl/text_wrap.h"

namespace plat {
namespace {

ColorTransform concat(const ColorTransform& outer, const ColorTransform& inner) {
  // Inner applies first, then outer.
  return {outer.redMultiplier * inner.redMultiplier,
          outer.greenMultiplier * inner.greenMultiplier,
          outer.blueMultiplier * inner.blueMultiplier,
          outer.alphaMultiplier * inner.alphaMultiplier,
          outer.redMultiplier * inner.redOffset + outer.redOffset,
          outer.greenMultiplier * inner.greenOffset + outer.greenOffset,
          outer.blueMultiplier * inner.blueOffset + outer.blueOffset,
          outer.alphaMultiplier * inner.alphaOffset + outer.alphaOffset};
}

std::uint8_t channel(std::uint32_t rgba, int shift, double mul, double off) {
  const double v = double((rgba >> shift) & 0xFF) * mul + off;
  return std::uint8_t(std::clamp(std::lround(v), 0L, 255L));
}

SDL_Color tinted(std::uint32_t rgba, const ColorTransform& t) {
  return {channel(rgba, 24, t.redMultiplier, t.redOffset), channel(rgba, 16, t.greenMultiplier, t.greenOffset),
          channel(rgba, 8, t.blueMultiplier, t.blueOffset), channel(rgba, 0, t.alphaMultiplier, t.alphaOffset)};
}

SDL_Rect pixels(const Rect& r) {
  const int x0 = int(std::floor(r.x)), y0 = int(std::floor(r.y));
  return {x0, y0, int(std::ceil(r.x + r.width)) - x0, int(std::ceil(r.y + r.height)) - y0};
}

std::optional<SDL_Rect> intersect(const SDL_Rect* a, const SDL_Rect& b) {
  if (!a) return b;
  SDL_Rect out;
  if (!SDL_IntersectRect(a, &b, &out)) return SDL_Rect{0, 0, 0, 0};
  return out;
}

// How many stage units one of the object's own units is shown at, upright.
double verticalScale(const DisplayObject& object) {
  return std::abs(object.localToGlobal({0, 1}).y - object.localToGlobal({0, 0}).y);
}

void tint(SDL_Texture* texture, const SDL_Color& c) {
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
}

}  // namespace

void SceneRenderer::draw(const Container& root, bool withText) {
  withText_ = withText;
  drawnLines_.clear();
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  pixelsPerUnit_ = std::max(0.05f, std::min(scaleX, scaleY));
  SDL_SetRenderDrawColor(renderer_, 16, 16, 20, 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  drawObject(root, ColorTransform{}, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  text_.endFrame();
  art_.endFrame();
}

void SceneRenderer::drawObject(const DisplayObject& object, const ColorTransform& inherited, const SDL_Rect* clip) {
  if (!object.visible() || object.isMask()) return;
  const ColorTransform tint = concat(inherited, object.colorTransform());
  std::optional<SDL_Rect> clipped = clip ? std::optional<SDL_Rect>(*clip) : std::nullopt;
  if (const DisplayObject* mask = object.mask()) clipped = intersect(clip, pixels(mask->globalBounds()));
  const SDL_Rect* active = clipped ? &*clipped : nullptr;
  if (active && (active->w <= 0 || active->h <= 0)) return;
  SDL_RenderSetClipRect(renderer_, active);

  const Rect r = object.globalContentRect();
  if (!r.empty()) {
    const auto* button = dynamic_cast<const Button*>(&object);
    if (!drawArt(object, r, tint) && (object.fill() & 0xFF)) fillRect(r, object.fill(), tint);
    if (withText_) {
      if (const auto* field = dynamic_cast<const TextField*>(&object)) drawText(*field, r, tint);
      if (button) drawLabel(*button, r, tint);
    }
  }
  if (const auto* container = dynamic_cast<const Container*>(&object)) {
    for (std::size_t i = 0; i < container->numChildren(); ++i) {
      drawObject(*container->childAt(i), tint, active);
      SDL_RenderSetClipRect(renderer_, active);
    }
  }
}

bool SceneRenderer::drawArt(const DisplayObject& object, const Rect& r, const ColorTransform& tint) {
  if (object.art().empty()) return false;
  const auto* clip = dynamic_cast<const Clip*>(&object);
  const int width = int(std::lround(r.width * pixelsPerUnit_));
  const int height = int(std::lround(r.height * pixelsPerUnit_));
  SDL_Texture* texture = art_.frame(object.art(), clip ? clip->currentFrame() : 1, width, height);
  if (!texture) return false;
  plat::tint(texture, tinted(0xFFFFFFFF, tint));
  const SDL_FRect at{float(r.x), float(r.y), float(r.width), float(r.height)};
  SDL_RenderCopyF(renderer_, texture, nullptr, &at);
  return true;
}

void SceneRenderer::fillRect(const Rect& r, std::uint32_t rgba, const ColorTransform& tint) {
  const SDL_Color c = tinted(rgba, tint);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  const SDL_FRect f{float(r.x), float(r.y), float(r.width), float(r.height)};
  SDL_RenderFillRectF(renderer_, &f);
}

int SceneRenderer::pixelSize(double size) const { return std::max(4, int(std::lround(size * pixelsPerUnit_))); }

float SceneRenderer::drawLine(const DisplayObject& object, const std::string& line, double size, float x, float y,
                              float width, bool centred, const SDL_Color& colour) {
  // Set at the window's own pixel size, so it stays sharp at any window size.
  const int pixels = pixelSize(size);
  const float lineHeight = float(text_.lineHeight(pixels)) / pixelsPerUnit_;
  int w = 0, h = 0;
  if (SDL_Texture* texture = text_.line(line, pixels, w, h)) {
    tint(texture, colour);
    const float shownWidth = float(w) / pixelsPerUnit_;
    // A line wider than its field is set smaller to fit, never cut off.
    const float fit = shownWidth > width ? width / shownWidth : 1.0f;
    const float left = centred ? x + (width - shownWidth * fit) / 2 : x;
    const float top = y + lineHeight * (1 - fit) / 2;
    const SDL_FRect at{left, top, shownWidth * fit, float(h) / pixelsPerUnit_ * fit};
    SDL_RenderCopyF(renderer_, texture, nullptr, &at);
    drawnLines_.push_back({&object, line, size * fit, {at.x, at.y, at.w, at.h}});
  }
  return lineHeight;
}

void SceneRenderer::drawText(const TextField& field, const Rect& r, const ColorTransform& tint) {
  const double size = std::max(1.0, field.fontSize() * verticalScale(field));
  const SDL_Color c = tinted(field.textColor(), tint);
  const int pixels = pixelSize(size);
  // Wrapped at the field's width as shown, in the window's pixels.
  const std::vector<std::string> lines = wrapLines(field.lines(), r.width * pixelsPerUnit_,
                                                   [&](const std::string& s) { return text_.width(s, pixels); });
  const bool centred = field.align() == TextAlign::Center;
  float y = float(r.y);
  if (centred) {
    const double block = double(lines.size()) * text_.lineHeight(pixels) / pixelsPerUnit_;
    y += float((r.height - block) / 2);
  }
  for (const std::string& lineText : lines)
    y += drawLine(field, lineText, size, float(r.x), y, float(r.width), centred, c);
}

void SceneRenderer::drawLabel(const Button& button, const Rect& r, const ColorTransform& tint) {
  const std::string& label = button.label();
  if (label.empty()) return;
  const double size = std::min(r.height * 0.42, r.width * 0.3);
  const double lineHeight = text_.lineHeight(pixelSize(size)) / pixelsPerUnit_;
  drawLine(button, label, size, float(r.x + r.width * 0.06), float(r.y + (r.height - lineHeight) / 2),
           float(r.width * 0.88), true, tinted(kLabelColour, tint));
}

}  // namespace plat
