/*
 * Draws a display tree into an SDL surface through a software renderer, so that its pixels can be
 * read back or saved as a PNG. The constructor builds surface, renderer and scene in that order;
 * if either of the first two fails, the scene stays null and drawing does nothing. pixel() and
 * savePng() read the same surface the draws write to.
 */
#include "platform/sdl/offscreen_stage.h"

#include <cairo.h>

#include <cmath>
#include <iostream>

namespace plat {

OffscreenStage::OffscreenStage(int width, int height, double scale)
    : width_(int(std::lround(width * scale))), height_(int(std::lround(height * scale))) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    std::cerr << "velzora: cannot draw into memory: " << SDL_GetError() << "\n";
    return;
  }
  SDL_RenderSetScale(renderer_, float(scale), float(scale));
  scene_ = std::make_unique<SceneRenderer>(renderer_);
}

OffscreenStage::~OffscreenStage() {
  // Reverse order of creation: the scene uses the renderer, and the renderer draws into the
  // surface.
  scene_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenStage::draw(const Container& root, bool withText) {
  if (!scene_) return;
  scene_->draw(root, withText);
  // Presenting flushes SDL's queued drawing, so pixel() and savePng() find the finished picture in
  // the surface.
  SDL_RenderPresent(renderer_);
}

SDL_Rect OffscreenStage::drawChanges(const Container& root) {
  if (!scene_) return {0, 0, 0, 0};
  const SDL_Rect area = scene_->drawChanges(root);
  SDL_RenderPresent(renderer_);
  return area;
}

// x and y count picture pixels, not stage units: at scale 2, unit 10 starts at pixel 20.
std::uint32_t OffscreenStage::pixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + std::ptrdiff_t(y) * surface_->pitch;
  const std::uint32_t argb = reinterpret_cast<const std::uint32_t*>(row)[x];
  // Rotates alpha from the top byte to the bottom: 0xFF102030 becomes 0x102030FF.
  return (argb << 8) | (argb >> 24);
}

bool OffscreenStage::savePng(const std::string& path) const {
  if (!surface_) return false;
  // The stage is opaque: the renderer clears it before drawing, so the
  // pixels need no premultiplying for cairo.
  cairo_surface_t* image = cairo_image_surface_create_for_data(static_cast<unsigned char*>(surface_->pixels),
                                                               CAIRO_FORMAT_RGB24, width_, height_, surface_->pitch);
  const cairo_status_t status = cairo_surface_write_to_png(image, path.c_str());
  cairo_surface_destroy(image);
  if (status != CAIRO_STATUS_SUCCESS) {
    std::cerr << "velzora: cannot write " << path << " (" << cairo_status_to_string(status) << ")\n";
    return false;
  }
  return true;
}

}  // namespace plat
