/*
 * Turns SVG drawings into SDL textures and caches them by name, frame and pixel size. A request
 * runs from frame() through a cached librsvg handle to a cairo raster, then into a texture owned
 * here. The per-size records tie the rest together: frame() marks a size as used, endFrame() ages
 * it and frees its textures, and prepareAhead() fills in the remaining frames of a stepping clip.
 * Ageing counts calls of endFrame(), so it belongs once after a draw.
 */
#include "platform/sdl/artwork.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <iostream>
#include <vector>

namespace plat {
namespace {

// A drawing's textures at a size outlive its last use there by about two
// seconds of drawing at 60 frames a second.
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

// SDL frees a renderer's textures along with it, so this object has to be destroyed before the
// renderer it was given.
Artwork::~Artwork() {
  for (auto& [key, texture] : textures_) SDL_DestroyTexture(texture);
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
  // A null handle is stored too, so later calls for a broken name return without going to disk
  // again.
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
  // layer may point into this string, so it has to outlive the render call.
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
    // Cairo may pad its rows, while the copy is packed; hence the separate pitch of width * 4
    // below.
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
      for (int x = 0; x < width; ++x) {
        const std::uint32_t p = row[x];
        const std::uint32_t a = p >> 24;
        // Divides a channel by alpha, rounding to nearest: c = 64 at a = 128 gives (16320 + 64) /
        // 128 = 128. Alpha 0 yields 0 instead of a division by zero, and the cap keeps a c above a
        // from spilling into the neighbouring channel.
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
  auto [size, firstAtSize] = sizes_.try_emplace(SizeKey{name, width, height});
  size->second.idleDraws = 0;
  // The null placeholder stays when rasterizing fails, so that frame is not tried again until
  // endFrame() drops the size.
  auto [it, made] = textures_.try_emplace(Key{name, frame, width, height}, nullptr);
  if (made) {
    it->second = rasterize(handle, frame, width, height);
    // A new frame at a size already in use means the clip is stepping: frame 1 and then frame 2 at
    // 64 x 64 sets the flag.
    if (!firstAtSize && !size->second.stepping) {
      size->second.stepping = true;
      aheadLeft_ = true;
    }
  }
  return it->second;
}

void Artwork::endFrame() {
  for (auto size = sizes_.begin(); size != sizes_.end();) {
    // frame() sets the count to 0, so the next 120 calls keep the size and the 121st drops it.
    if (++size->second.idleDraws <= kIdleDrawsKept) {
      ++size;
      continue;
    }
    const auto& [name, width, height] = size->first;
    for (auto it = textures_.begin(); it != textures_.end();) {
      const auto& [n, frame, w, h] = it->first;
      if (n == name && w == width && h == height) {
        SDL_DestroyTexture(it->second);
        it = textures_.erase(it);
      } else {
        ++it;
      }
    }
    // name, width and height refer into this entry's key, so it is erased after the texture loop.
    size = sizes_.erase(size);
  }
}

// Counts groups upwards from 1 until one is missing: frame1, frame2 and frame4 give 2, a drawing
// without groups gives 0.
int Artwork::frameCount(RsvgHandle* handle, const std::string& name) {
  auto [it, counted] = frameCounts_.try_emplace(name, 0);
  if (counted)
    while (rsvg_handle_has_sub(handle, frameId(it->second + 1).c_str())) ++it->second;
  return it->second;
}

bool Artwork::prepareAhead() {
  if (!aheadLeft_) return false;
  for (auto& [key, size] : sizes_) {
    if (!size.stepping || size.allMade) continue;
    const auto& [name, width, height] = key;
    RsvgHandle* handle = drawing(name);
    const int frames = handle ? frameCount(handle, name) : 0;
    for (int frame = 1; frame <= frames; ++frame) {
      auto [it, made] = textures_.try_emplace(Key{name, frame, width, height}, nullptr);
      if (!made) continue;
      it->second = rasterize(handle, frame, width, height);
      // Also true when the raster came out null: the entry now exists, so the next call moves on
      // to another frame.
      return true;
    }
    size.allMade = true;
  }
  aheadLeft_ = false;
  return false;
}

}  // namespace plat
