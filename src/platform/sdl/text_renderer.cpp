/*
 * Measures lines of UTF-8 text and turns them into white textures, mixing fonts within a line
 * where one lacks a glyph. runs() splits the text by font for both width() and renderRuns(), whose
 * surface line() uploads as a texture. Widths and textures are cached by pixel size and text, and
 * endFrame() drops those not asked for since its previous call, so it belongs at the end of a
 * drawing, after the last use of its textures.
 */
#include "platform/sdl/text_renderer.h"

#include <filesystem>
#include <iostream>
#include <iterator>
#include <utility>

namespace plat {
namespace {

// Debian's packaged fonts: DejaVu for Latin text and symbols, IPA Gothic
// (or Noto CJK) for Japanese.
const char* const kFontCandidates[][3] = {
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", nullptr, nullptr},
    {"/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf", "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
     "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"},
};

// Next code point of UTF-8 text; malformed bytes come out as U+FFFD.
std::uint32_t nextCodePoint(const std::string& s, std::size_t& i) {
  const auto b = static_cast<unsigned char>(s[i]);
  int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
  // A bad lead byte or a sequence cut off by the end of the string uses up one byte only, so the
  // caller's loop always advances and reads the next byte afresh. Needs i < s.size().
  if (extra < 0 || i + std::size_t(extra) >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  // The mask keeps the lead byte's payload bits, and each further byte adds six: E3 81 82 gives 3,
  // then 0xC1, then 0x3042.
  std::uint32_t cp = extra == 0 ? b : b & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    const auto c = static_cast<unsigned char>(s[i + std::size_t(k)]);
    if ((c >> 6) != 2) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  i += std::size_t(extra) + 1;
  return cp;
}

// A line at a size, as the caches know it.
std::string keyOf(const std::string& utf8, int pixelSize) { return std::to_string(pixelSize) + '|' + utf8; }

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
  if (TTF_Init() != 0) {
    std::cerr << "velzora: no text rendering (" << TTF_GetError() << ")\n";
    // With fonts_ empty, line() returns null, width() 0 and lineHeight() the pixel size, so layout
    // still works without text.
    return;
  }
  for (const auto& candidates : kFontCandidates) {
    for (const char* path : candidates) {
      if (path && std::filesystem::exists(path)) {
        fonts_.emplace_back(path);
        break;
      }
    }
  }
  if (fonts_.empty()) std::cerr << "velzora: no font found; texts will not show\n";
}

TextRenderer::~TextRenderer() {
  for (auto& [key, entry] : cache_) SDL_DestroyTexture(entry.texture);
  for (auto& [key, f] : opened_) TTF_CloseFont(f);
  if (TTF_WasInit()) TTF_Quit();
}

TTF_Font* TextRenderer::font(std::size_t index, int pixelSize) {
  // Fonts stay open for each index and size until the destructor. A failed open leaves a null
  // entry, which the next call tries again.
  auto& f = opened_[{index, pixelSize}];
  if (!f && index < fonts_.size()) f = TTF_OpenFont(fonts_[index].c_str(), pixelSize);
  return f;
}

int TextRenderer::lineHeight(int pixelSize) {
  TTF_Font* f = font(0, pixelSize);
  return f ? TTF_FontLineSkip(f) : pixelSize;
}

std::vector<std::pair<std::size_t, std::string>> TextRenderer::runs(const std::string& utf8, int pixelSize) {
  std::vector<std::pair<std::size_t, std::string>> out;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t start = i;
    const std::uint32_t cp = nextCodePoint(utf8, i);
    // A code point that no font provides falls to the first font.
    std::size_t use = 0;
    for (std::size_t f = 0; f < fonts_.size(); ++f) {
      TTF_Font* candidate = font(f, pixelSize);
      if (candidate && TTF_GlyphIsProvided32(candidate, cp)) {
        use = f;
        break;
      }
    }
    if (out.empty() || out.back().first != use) out.emplace_back(use, std::string());
    out.back().second.append(utf8, start, i - start);
  }
  return out;
}

int TextRenderer::width(const std::string& utf8, int pixelSize) {
  auto [it, added] = widths_.try_emplace(keyOf(utf8, pixelSize), 0, true);
  // Marks a cached width as used too, or endFrame() would drop it.
  it->second.second = true;
  if (!added) return it->second.first;
  int total = 0;
  for (auto& [f, text] : runs(utf8, pixelSize)) {
    int w = 0, h = 0;
    TTF_Font* chosen = font(f, pixelSize);
    if (chosen && TTF_SizeUTF8(chosen, text.c_str(), &w, &h) == 0) total += w;
  }
  it->second.first = total;
  return total;
}

SDL_Surface* TextRenderer::renderRuns(const std::string& utf8, int pixelSize) {
  std::vector<SDL_Surface*> pieces;
  int width = 0, height = 0;
  for (auto& [f, text] : runs(utf8, pixelSize)) {
    TTF_Font* chosen = font(f, pixelSize);
    // White, because the colour set on the texture when drawing multiplies it: one cached texture
    // serves every text colour.
    SDL_Surface* piece = chosen ? TTF_RenderUTF8_Blended(chosen, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
    if (!piece) continue;
    pieces.push_back(piece);
    width += piece->w;
    height = std::max(height, piece->h);
  }
  SDL_Surface* line = nullptr;
  if (width > 0) {
    line = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    int x = 0;
    for (SDL_Surface* piece : pieces) {
      // Copies alpha unchanged; blending onto the empty surface would darken the letters' soft
      // edges.
      SDL_SetSurfaceBlendMode(piece, SDL_BLENDMODE_NONE);
      SDL_Rect at{x, height - piece->h, piece->w, piece->h};
      if (line) SDL_BlitSurface(piece, nullptr, line, &at);
      x += piece->w;
    }
  }
  for (SDL_Surface* piece : pieces) SDL_FreeSurface(piece);
  return line;
}

// The cache owns the returned texture, so callers must not destroy it or keep it past endFrame().
// An empty line or no font returns null and leaves width and height untouched.
SDL_Texture* TextRenderer::line(const std::string& utf8, int pixelSize, int& width, int& height) {
  if (utf8.empty() || fonts_.empty()) return nullptr;
  const std::string key = keyOf(utf8, pixelSize);
  auto it = cache_.find(key);
  if (it == cache_.end()) {
    Entry entry;
    if (SDL_Surface* surface = renderRuns(utf8, pixelSize)) {
      entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      entry.width = surface->w;
      entry.height = surface->h;
      SDL_FreeSurface(surface);
      if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    }
    // A failed render is stored as well, with a null texture, so it is not tried again while the
    // line stays in use.
    it = cache_.emplace(key, entry).first;
  }
  it->second.used = true;
  width = it->second.width;
  height = it->second.height;
  return it->second.texture;
}

void TextRenderer::endFrame() {
  for (auto it = cache_.begin(); it != cache_.end();) {
    // A line last asked for in one drawing survives that drawing's endFrame(), which clears the
    // mark, and is destroyed by the next.
    if (!it->second.used) {
      SDL_DestroyTexture(it->second.texture);
      it = cache_.erase(it);
    } else {
      it->second.used = false;
      ++it;
    }
  }
  for (auto it = widths_.begin(); it != widths_.end();)
    it = std::exchange(it->second.second, false) ? std::next(it) : widths_.erase(it);
}

}  // namespace plat
