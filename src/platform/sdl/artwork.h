#pragma once
// The app's drawings: one SVG file per object class in the artwork
// directory, with a group `frame1`, `frame2`, ... per clip frame (a file
// without them is one drawing for every frame). Each frame is rasterized at
// the size it is shown at and kept as a texture while that size is in use;
// a clip seen stepping through its frames at a size has the rest of them
// made ready ahead, one at a time between draws, so that its next frame
// (a beat clock's next face) shows without the wait of rasterizing it.

#include <SDL.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>

using RsvgHandle = struct _RsvgHandle;

namespace plat {

class Artwork {
 public:
  Artwork(SDL_Renderer* renderer, std::filesystem::path directory);
  ~Artwork();
  Artwork(const Artwork&) = delete;
  Artwork& operator=(const Artwork&) = delete;

  // Frame `frame` of drawing `name` at width x height pixels, premultiplied
  // alpha turned straight; null when the file is missing or unreadable
  // (said once on stderr), so the caller can draw a stand-in.
  SDL_Texture* frame(const std::string& name, int frame, int width, int height);
  // Drops the textures of a drawing at a size no draw has used for a while.
  void endFrame();
  // Rasterizes one frame not yet made of a clip seen stepping through its
  // frames; false when there is none left to make.
  bool prepareAhead();

  // Whether the file of drawing `name` reads as SVG.
  bool loads(const std::string& name) { return drawing(name) != nullptr; }
  // Whether the drawing `name` has its own group for `frame`.
  bool hasFrame(const std::string& name, int frame);

 private:
  using Key = std::tuple<std::string, int, int, int>;     // name, frame, width, height
  using SizeKey = std::tuple<std::string, int, int>;      // name, width, height
  struct SizeInUse {
    int idleDraws = 0;
    bool stepping = false;  // a second frame was asked for at this size
    bool allMade = false;
  };
  RsvgHandle* drawing(const std::string& name);
  int frameCount(RsvgHandle* handle, const std::string& name);
  SDL_Texture* rasterize(RsvgHandle* handle, int frame, int width, int height);

  SDL_Renderer* renderer_;
  std::filesystem::path directory_;
  std::map<std::string, RsvgHandle*> drawings_;  // null: missing or broken
  std::map<std::string, int> frameCounts_;
  std::map<Key, SDL_Texture*> textures_;
  std::map<SizeKey, SizeInUse> sizes_;
  // Whether some size of a stepping clip may still lack a frame; the loop
  // asks between all its draws, and most of the time none does.
  bool aheadLeft_ = false;
};

// The artwork directory of this build.
std::filesystem::path defaultArtDirectory();

}  // namespace plat
