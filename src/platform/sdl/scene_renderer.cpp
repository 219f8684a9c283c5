#include "platform/sdl/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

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

// A clip's frames each get their own shade, so a frame change shows.
std::uint32_t frameShade(std::uint32_t fill, int frame) {
  if (frame <= 1) return fill;
  const int step = (frame - 1) % 6;
  const auto lift = [&](int shift) {
    const int v = int((fill >> shift) & 0xFF);
    return std::uint32_t(std::min(255, v + 28 * step)) << shift;
  };
  return lift(24) | lift(16) | lift(8) | (fill & 0xFF);
}

}  // namespace

void SceneRenderer::draw(const Container& root) {
  SDL_SetRenderDrawColor(renderer_, 16, 16, 20, 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  drawObject(root, ColorTransform{}, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  text_.endFrame();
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
  const auto* clipObject = dynamic_cast<const Clip*>(&object);
  if (!r.empty()) {
    const std::uint32_t fill = clipObject ? frameShade(object.fill(), clipObject->currentFrame()) : object.fill();
    if (fill & 0xFF) fillRect(r, fill, tint);
    if (const auto* field = dynamic_cast<const TextField*>(&object)) drawText(*field, r, tint);
    if (const auto* button = dynamic_cast<const Button*>(&object)) {
      if (!(object.fill() & 0xFF)) fillRect(r, 0x3A4A5AFF, tint);  // a button is always visible as one
      drawLabel(button->label(), r, tint);
    }
    if (clipObject && clipObject->totalFrames() > 1) drawFrameMark(*clipObject, r, tint);
  }
  if (const auto* container = dynamic_cast<const Container*>(&object)) {
    for (std::size_t i = 0; i < container->numChildren(); ++i) {
      drawObject(*container->childAt(i), tint, active);
      SDL_RenderSetClipRect(renderer_, active);
    }
  }
}

void SceneRenderer::fillRect(const Rect& r, std::uint32_t rgba, const ColorTransform& tint) {
  const SDL_Color c = tinted(rgba, tint);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  const SDL_FRect f{float(r.x), float(r.y), float(r.width), float(r.height)};
  SDL_RenderFillRectF(renderer_, &f);
}

void SceneRenderer::drawText(const TextField& field, const Rect& r, const ColorTransform& tint) {
  const int size = std::max(6, int(std::lround(field.fontSize())));
  const SDL_Color c = tinted(field.textColor(), tint);
  float y = float(r.y);
  for (const std::string& lineText : field.lines()) {
    int w = 0, h = 0;
    if (SDL_Texture* texture = text_.line(lineText, size, w, h)) {
      SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(texture, c.a);
      // A line wider than its field is set smaller to fit, never cut off.
      const float fit = w > r.width ? float(r.width / w) : 1.0f;
      const SDL_FRect at{float(r.x), y, float(w) * fit, float(h) * fit};
      SDL_RenderCopyF(renderer_, texture, nullptr, &at);
    }
    y += float(text_.lineHeight(size));
  }
}

void SceneRenderer::drawLabel(const std::string& label, const Rect& r, const ColorTransform& tint) {
  const int size = std::max(8, std::min(22, int(r.height * 0.5)));
  int w = 0, h = 0;
  SDL_Texture* texture = text_.line(label, size, w, h);
  if (!texture) return;
  const SDL_Color c = tinted(0xFFFFFFFF, tint);
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  const SDL_FRect at{float(r.x + (r.width - w) / 2), float(r.y + (r.height - h) / 2), float(w), float(h)};
  SDL_RenderCopyF(renderer_, texture, nullptr, &at);
}

void SceneRenderer::drawFrameMark(const Clip& clip, const Rect& r, const ColorTransform& tint) {
  int w = 0, h = 0;
  SDL_Texture* texture = text_.line(std::to_string(clip.currentFrame()), 12, w, h);
  if (!texture) return;
  const SDL_Color c = tinted(0xFFFFFFB0, tint);
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  const SDL_FRect at{float(r.x + r.width - w - 2), float(r.y + 1), float(w), float(h)};
  SDL_RenderCopyF(renderer_, texture, nullptr, &at);
}

}  // namespace plat
