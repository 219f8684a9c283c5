#include "platform/sdl/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>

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

Rect within(const SDL_FRect& at, const std::optional<SDL_Rect>& clip) {
  Rect r{at.x, at.y, at.w, at.h};
  if (!clip) return r;
  const double left = std::max(r.x, double(clip->x)), top = std::max(r.y, double(clip->y));
  const double right = std::min(r.x + r.width, double(clip->x + clip->w));
  const double bottom = std::min(r.y + r.height, double(clip->y + clip->h));
  return {left, top, right - left, bottom - top};
}

bool touches(const Rect& r, const SDL_Rect& area) {
  return !r.empty() && r.x < area.x + area.w && r.x + r.width > area.x && r.y < area.y + area.h &&
         r.y + r.height > area.y;
}

}  // namespace

bool SceneRenderer::Look::sameAs(const Look& o) const {
  const auto sameClip = clip.has_value() == o.clip.has_value() &&
                        (!clip || (clip->x == o.clip->x && clip->y == o.clip->y && clip->w == o.clip->w &&
                                   clip->h == o.clip->h));
  return sameClip && rect == o.rect && tint == o.tint && fill == o.fill && textColor == o.textColor &&
         art == o.art && text == o.text && frame == o.frame && fontSize == o.fontSize && scale == o.scale &&
         align == o.align && extent == o.extent;
}

SceneRenderer::Look SceneRenderer::lookOf(const DisplayObject& object, const Rect& r, const ColorTransform& tint,
                                          const std::optional<SDL_Rect>& clip) const {
  Look look;
  look.object = &object;
  look.rect = r;
  look.tint = tint;
  look.clip = clip;
  look.fill = object.fill();
  look.art = object.art();
  if (const auto* clipObject = dynamic_cast<const Clip*>(&object)) look.frame = clipObject->currentFrame();
  if (withText_) {
    if (const auto* field = dynamic_cast<const TextField*>(&object)) {
      look.text = field->text();
      look.fontSize = field->fontSize();
      look.textColor = field->textColor();
      look.align = int(field->align());
      look.scale = verticalScale(*field);
    } else if (const auto* button = dynamic_cast<const Button*>(&object)) {
      look.text = button->label();
    }
  }
  return look;
}

void SceneRenderer::draw(const Container& root, bool withText) {
  withText_ = withText;
  SDL_RenderGetScale(renderer_, &scaleX_, &scaleY_);
  scaleX_ = std::max(0.05f, scaleX_);
  scaleY_ = std::max(0.05f, scaleY_);
  pixelsPerUnit_ = std::min(scaleX_, scaleY_);
  SDL_SetRenderDrawColor(renderer_, 16, 16, 20, 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  walk(root, /*measure=*/true, std::nullopt);
  looksValid_ = withText;
  finishDrawing();
}

SDL_Rect SceneRenderer::drawChanges(const Container& root) {
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  // The stage's extent in its units, rounded up: the viewport's own size
  // is rounded down and would leave the last row or column of pixels out.
  SDL_Rect view{};
  SDL_RenderGetViewport(renderer_, &view);
  view.w += 1;
  view.h += 1;
  const SDL_Rect whole{0, 0, view.w, view.h};
  if (!looksValid_ || std::max(0.05f, scaleX) != scaleX_ || std::max(0.05f, scaleY) != scaleY_) {
    draw(root, true);
    return whole;
  }
  const std::vector<Look> before = std::move(looks_);
  painting_ = false;
  walk(root, /*measure=*/true, std::nullopt);

  // Where the picture may differ: the old and new places of every look that
  // changed, appeared, went, or now lies in another order among the others.
  Rect changed;
  const bool aligned = before.size() == looks_.size() &&
                       std::equal(before.begin(), before.end(), looks_.begin(),
                                  [](const Look& a, const Look& b) { return a.object == b.object; });
  if (aligned) {
    for (std::size_t i = 0; i < looks_.size(); ++i)
      if (!looks_[i].sameAs(before[i])) changed = unite(unite(changed, before[i].extent), looks_[i].extent);
  } else {
    std::unordered_map<const DisplayObject*, std::size_t> old;
    old.reserve(before.size());
    for (std::size_t i = 0; i < before.size(); ++i) old.emplace(before[i].object, i);
    std::vector<bool> kept(before.size(), false);
    std::size_t latest = 0;  // the highest old place seen so far
    bool any = false;
    for (const Look& look : looks_) {
      const auto it = old.find(look.object);
      if (it == old.end()) {
        changed = unite(changed, look.extent);
        continue;
      }
      const Look& was = before[it->second];
      kept[it->second] = true;
      const bool reordered = any && it->second < latest;
      if (reordered || !look.sameAs(was)) changed = unite(unite(changed, was.extent), look.extent);
      latest = any ? std::max(latest, it->second) : it->second;
      any = true;
    }
    for (std::size_t i = 0; i < before.size(); ++i)
      if (!kept[i]) changed = unite(changed, before[i].extent);
  }
  if (changed.empty()) {
    finishDrawing();
    return {0, 0, 0, 0};
  }
  // Whole stage units and a margin, so that the pixels the scale rounds at
  // the edges are repainted too.
  const int left = std::max(0, int(std::floor(changed.x)) - 2), top = std::max(0, int(std::floor(changed.y)) - 2);
  const int right = std::min(view.w, int(std::ceil(changed.x + changed.width)) + 2);
  const int bottom = std::min(view.h, int(std::ceil(changed.y + changed.height)) + 2);
  if (right <= left || bottom <= top) {
    finishDrawing();
    return {0, 0, 0, 0};
  }
  const SDL_Rect area{left, top, right - left, bottom - top};
  clipTo(&area);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 16, 16, 20, 255);
  SDL_RenderFillRect(renderer_, nullptr);  // all of the clip, to its last pixel
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  walk(root, /*measure=*/false, area);
  finishDrawing();
  return area;
}

void SceneRenderer::walk(const Container& root, bool measure, const std::optional<SDL_Rect>& area) {
  measuring_ = measure;
  area_ = area;
  nextLook_ = 0;
  if (measure) {
    measured_.clear();
    drawnLines_.clear();
  }
  drawObject(root, ColorTransform{}, std::nullopt);
  if (measure) looks_ = std::move(measured_);
  measuring_ = false;
  painting_ = true;
  area_.reset();
}

// SDL scales a clip's place and size each rounded down, which loses up to
// two pixels at its right and bottom edges (the rim of a board that fills
// its window): the clip is set in the window's pixels instead, its edges at
// the pixels nearest to where the stage's edges fall.
void SceneRenderer::clipTo(const SDL_Rect* stageUnits) {
  if (!stageUnits) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  const int left = int(std::lround(stageUnits->x * scaleX)), top = int(std::lround(stageUnits->y * scaleY));
  const int right = int(std::lround((stageUnits->x + stageUnits->w) * scaleX));
  const int bottom = int(std::lround((stageUnits->y + stageUnits->h) * scaleY));
  const SDL_Rect onPixels{left, top, std::max(0, right - left), std::max(0, bottom - top)};
  SDL_RenderSetScale(renderer_, 1, 1);
  SDL_RenderSetClipRect(renderer_, &onPixels);
  SDL_RenderSetScale(renderer_, scaleX, scaleY);
}

void SceneRenderer::finishDrawing() {
  clipTo(nullptr);
  painting_ = true;
  text_.endFrame();
  art_.endFrame();
}

bool SceneRenderer::paints(const SDL_FRect& at) {
  if (measuring_) {
    Look& look = measured_[current_];
    look.extent = unite(look.extent, within(at, look.clip));
  }
  return painting_ && !skipOwn_;
}

void SceneRenderer::drawObject(const DisplayObject& object, const ColorTransform& inherited,
                               const std::optional<SDL_Rect>& clip) {
  if (!object.visible() || object.isMask()) return;
  const ColorTransform tint = concat(inherited, object.colorTransform());
  std::optional<SDL_Rect> clipped = clip;
  if (const DisplayObject* mask = object.mask()) clipped = intersect(clip ? &*clip : nullptr, pixels(mask->globalBounds()));
  if (clipped && (clipped->w <= 0 || clipped->h <= 0)) return;

  const Rect r = object.globalContentRect();
  const std::size_t index = nextLook_++;
  if (measuring_) {
    measured_.push_back(lookOf(object, r, tint, clipped));
    current_ = index;
  }
  skipOwn_ = false;
  if (painting_) {
    // Painting an area: only what reaches into it, clipped to it.
    std::optional<SDL_Rect> shown = clipped;
    if (area_) {
      shown = intersect(clipped ? &*clipped : nullptr, *area_);
      skipOwn_ = shown->w <= 0 || shown->h <= 0 || index >= looks_.size() || !touches(looks_[index].extent, *area_);
    }
    if (!skipOwn_) clipTo(shown ? &*shown : nullptr);
  }
  if (!r.empty() && (measuring_ || !skipOwn_)) {
    const auto* button = dynamic_cast<const Button*>(&object);
    if (!drawArt(object, r, tint) && (object.fill() & 0xFF)) fillRect(r, object.fill(), tint);
    if (withText_) {
      if (const auto* field = dynamic_cast<const TextField*>(&object)) drawText(*field, r, tint);
      if (button) drawLabel(*button, r, tint);
    }
  }
  if (const auto* container = dynamic_cast<const Container*>(&object))
    for (std::size_t i = 0; i < container->numChildren(); ++i) drawObject(*container->childAt(i), tint, clipped);
}

bool SceneRenderer::drawArt(const DisplayObject& object, const Rect& r, const ColorTransform& tint) {
  if (object.art().empty()) return false;
  const auto* clip = dynamic_cast<const Clip*>(&object);
  const int width = int(std::lround(r.width * pixelsPerUnit_));
  const int height = int(std::lround(r.height * pixelsPerUnit_));
  SDL_Texture* texture = art_.frame(object.art(), clip ? clip->currentFrame() : 1, width, height);
  if (!texture) return false;
  const SDL_FRect at = onPixels(r.x, r.y, r.width, r.height);
  if (paints(at)) {
    plat::tint(texture, tinted(0xFFFFFFFF, tint));
    SDL_RenderCopyF(renderer_, texture, nullptr, &at);
  }
  return true;
}

void SceneRenderer::fillRect(const Rect& r, std::uint32_t rgba, const ColorTransform& tint) {
  const SDL_FRect f = onPixels(r.x, r.y, r.width, r.height);
  if (!paints(f)) return;
  const SDL_Color c = tinted(rgba, tint);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRectF(renderer_, &f);
}

bool SceneRenderer::seen(const SDL_FRect& at) const {
  const Rect r = within(at, measured_[current_].clip);
  return r.width > 0 && r.height > 0;
}

int SceneRenderer::pixelSize(double size) const { return std::max(4, int(std::lround(size * pixelsPerUnit_))); }

// The renderer puts a rectangle on whole pixels by dropping the fractions of
// its corner and size; given a hair more than the pixels meant, it keeps
// them, and a drawing over the whole stage covers its last row and column.
constexpr double kHair = 0.01;

SDL_FRect SceneRenderer::onPixels(double x, double y, double w, double h) const {
  const double left = std::round(x * scaleX_), top = std::round(y * scaleY_);
  const double right = std::round((x + w) * scaleX_), bottom = std::round((y + h) * scaleY_);
  return {float((left + kHair) / scaleX_), float((top + kHair) / scaleY_), float((right - left + kHair) / scaleX_),
          float((bottom - top + kHair) / scaleY_)};
}

SDL_FRect SceneRenderer::onPixelsAtSize(double x, double y, int width, int height) const {
  const double left = std::round(x * scaleX_), top = std::round(y * scaleY_);
  return {float((left + kHair) / scaleX_), float((top + kHair) / scaleY_), float((width + kHair) / scaleX_),
          float((height + kHair) / scaleY_)};
}

float SceneRenderer::drawLine(const DisplayObject& object, const std::string& line, double size, float x, float y,
                              float width, bool centred, const SDL_Color& colour) {
  // Set at the window's own pixel size, so it stays sharp at any window size.
  int pixels = pixelSize(size);
  const float lineHeight = float(text_.lineHeight(pixels)) / pixelsPerUnit_;
  int w = 0, h = 0;
  SDL_Texture* texture = text_.line(line, pixels, w, h);
  // A line wider than its field is set at a smaller size that fits, never
  // cut off; set, not scaled, so that it looks the same however much of it
  // a repaint covers.
  if (texture && w > width * pixelsPerUnit_) {
    // The largest size that fits.
    int low = 4, high = pixels - 1;
    while (low < high) {
      const int mid = (low + high + 1) / 2;
      if (text_.width(line, mid) <= width * pixelsPerUnit_) low = mid;
      else high = mid - 1;
    }
    pixels = low;
    texture = text_.line(line, pixels, w, h);
  }
  if (texture) {
    const float shownWidth = float(w) / pixelsPerUnit_;
    const float fit = shownWidth > width ? width / shownWidth : 1.0f;
    const float left = centred ? x + (width - shownWidth * fit) / 2 : x;
    const float top = y + (lineHeight - float(text_.lineHeight(pixels)) / pixelsPerUnit_ * fit) / 2;
    // At its own size where it fits, so its letters are copied, not scaled.
    const SDL_FRect at = fit == 1.0f ? onPixelsAtSize(left, top, w, h)
                                     : onPixels(left, top, shownWidth * fit, float(h) / pixelsPerUnit_ * fit);
    const double setSize = pixels == pixelSize(size) ? size : pixels / pixelsPerUnit_;
    if (measuring_ && seen(at)) drawnLines_.push_back({&object, line, setSize * fit, {at.x, at.y, at.w, at.h}, size});
    if (paints(at)) {
      tint(texture, colour);
      SDL_RenderCopyF(renderer_, texture, nullptr, &at);
    }
  }
  return lineHeight;
}

void SceneRenderer::drawText(const TextField& field, const Rect& r, const ColorTransform& tint) {
  const double size = std::max(1.0, field.fontSize() * verticalScale(field));
  const SDL_Color c = tinted(field.textColor(), tint);
  const int pixels = pixelSize(size);
  // Wrapped at the field's width as shown, in the window's pixels, when the
  // field is tall enough for the lines that gives; a field of one line
  // keeps its line, set smaller if it must be.
  std::vector<std::string> lines = field.lines();
  const std::vector<std::string> wrapped =
      wrapLines(lines, r.width * pixelsPerUnit_, [&](const std::string& s) { return text_.width(s, pixels); });
  const double linesTall = r.height * pixelsPerUnit_ / std::max(1, text_.lineHeight(pixels));
  if (wrapped.size() <= lines.size() || linesTall >= 1.75) lines = wrapped;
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
