#include "platform/sdl/artwork.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <iostream>
#include <vector>

namespace plat {
namespace {

// Kept for about two seconds of unchanged display at 60 frames a second, so
// a clock's faces stay ready from one turn of its hand to the next.
constexpr int kIdleDrawsKept = 120;

std::string frameId(int frame) { return "#frame" + std::to_string(frame); }

}  // namespace

std::filesystem::path defaultArtDirectory() {
#ifdef VELZORA_DEFAULT_ART_DIR
  return VELZORA_DEFAULT_ART_DIR;
#else
  return "art";
#endif
}

Artwork::Artwork(SDL_Renderer* renderer, std::filesystem::path directory)
    : renderer_(renderer), directory_(std::move(directory)) {}

Artwork::~Artwork() {
  for (auto& [key, t] : textures_) SDL_DestroyTexture(t.texture);
  for (auto& [name, handle] : drawings_)
    if (handle) g_object_unref(handle);
}

RsvgHandle* Artwork::drawing(const std::string& name) {
  auto it = drawings_.find(name);
  if (it != drawings_.end()) return it->second;
  const std::filesystem::path path = directory_ / (name + ".svg");
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &error);
  if (!handle) {
    std::cerr << "velzora: cannot read the drawing " << path << " (" << (error ? error->message : "unknown error")
              << "); it shows as a plain shape\n";
    if (error) g_error_free(error);
  }
  return drawings_.emplace(name, handle).first->second;
}

bool Artwork::hasFrame(const std::string& name, int frame) {
  RsvgHandle* handle = drawing(name);
  return handle && rsvg_handle_has_sub(handle, frameId(frame).c_str());
}

SDL_Texture* Artwork::rasterize(RsvgHandle* handle, int frame, int width, int height) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, double(width), double(height)};
  const std::string id = frameId(frame);
  const bool framed = rsvg_handle_has_sub(handle, "#frame1");
  // A frame past the drawing's last shows its first.
  const char* layer = !framed ? nullptr : rsvg_handle_has_sub(handle, id.c_str()) ? id.c_str() : "#frame1";
  GError* error = nullptr;
  const bool drawn = layer ? rsvg_handle_render_layer(handle, cr, layer, &viewport, &error)
                           : rsvg_handle_render_document(handle, cr, &viewport, &error);
  if (error) g_error_free(error);
  cairo_destroy(cr);
  cairo_surface_flush(surface);

  SDL_Texture* texture = nullptr;
  if (drawn && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
    // Cairo keeps premultiplied alpha; SDL blends straight alpha.
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
      for (int x = 0; x < width; ++x) {
        const std::uint32_t p = row[x];
        const std::uint32_t a = p >> 24;
        const auto straight = [&](int shift) {
          const std::uint32_t c = (p >> shift) & 0xFF;
          return a == 0 ? 0u : std::min(255u, (c * 255 + a / 2) / a);
        };
        pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] =
            (a << 24) | (straight(16) << 16) | (straight(8) << 8) | straight(0);
      }
    }
    texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture) {
      SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
  }
  cairo_surface_destroy(surface);
  return texture;
}

SDL_Texture* Artwork::frame(const std::string& name, int frame, int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  RsvgHandle* handle = drawing(name);
  if (!handle) return nullptr;
  const Key key{name, frame, width, height};
  auto it = textures_.find(key);
  if (it == textures_.end()) it = textures_.emplace(key, Texture{rasterize(handle, frame, width, height)}).first;
  it->second.idleDraws = 0;
  return it->second.texture;
}

void Artwork::endFrame() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (++it->second.idleDraws > kIdleDrawsKept) {
      SDL_DestroyTexture(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace plat
