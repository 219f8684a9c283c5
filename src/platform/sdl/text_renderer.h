#pragma once
// Text as textures: UTF-8 lines set in a Latin font, with runs that it lacks
// (Japanese) set in a fallback font; textures are kept while in use.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace plat {

class TextRenderer {
 public:
  explicit TextRenderer(SDL_Renderer* renderer);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  bool ready() const { return !fonts_.empty(); }
  // A white texture of the line (tint it with colour mods); null for an
  // empty line or when no font loaded.
  SDL_Texture* line(const std::string& utf8, int pixelSize, int& width, int& height);
  int lineHeight(int pixelSize);
  // How wide the line is set, in pixels; 0 when no font loaded.
  int width(const std::string& utf8, int pixelSize);
  // Drops textures and widths not used since the last call.
  void endFrame();

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    bool used = true;
  };
  TTF_Font* font(std::size_t index, int pixelSize);
  // The text split into runs, each with the first font that has its glyphs.
  std::vector<std::pair<std::size_t, std::string>> runs(const std::string& utf8, int pixelSize);
  SDL_Surface* renderRuns(const std::string& utf8, int pixelSize);

  SDL_Renderer* renderer_;
  std::vector<std::string> fonts_;  // primary first
  std::map<std::pair<std::size_t, int>, TTF_Font*> opened_;
  std::unordered_map<std::string, Entry> cache_;
  // Widths as set, by the same key: every draw measures each shown text to
  // wrap it, and shaping it anew each time would cost more than the draw.
  std::unordered_map<std::string, std::pair<int, bool>> widths_;  // width, used
};

}  // namespace plat
