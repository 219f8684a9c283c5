#pragma once
// The real backend: an SDL window showing the stage, the sound card, MP3
// assets from the asset directory, streams and the connectivity probe over
// HTTP, and the stores on disk. run() makes the app and turns the event loop
// on the real clock until the app is left or the window closed.

#include <optional>

#include "platform/net/curl_stream_loader.h"
#include "platform/net/http_connectivity.h"
#include "platform/platform.h"
#include "platform/sdl/display_lag.h"
#include "platform/sdl/stage_viewport.h"

struct SDL_Window;
struct SDL_Renderer;

namespace plat {

class SceneRenderer;
class SdlAudioDevice;
class WindowEventWait;

class RealPlatform {
 public:
  explicit RealPlatform(Settings settings);
  ~RealPlatform();
  RealPlatform(const RealPlatform&) = delete;
  RealPlatform& operator=(const RealPlatform&) = delete;

  bool ready() const { return window_ != nullptr; }
  // Returns the process exit code.
  int run(const AppFactory& factory);

 private:
  void handleSdlEvents(int waitMs, double nowMs);
  Point stagePoint(int windowX, int windowY) const;
  bool makeRenderer();
  std::optional<StageViewport> placeStage();
  // Draws on a new display frame when the tree changed since the last
  // drawing (only where it changed), or all of it when the window needs it
  // again; otherwise presents nothing. True when it handed a picture over.
  bool drawIfChanged();

  Settings settings_;
  EventLoop loop_;
  Stage stage_;
  KeyDispatcher keys_;
  Mixer mixer_;
  DirectoryAssetSource assets_;
  CurlStreamLoader loader_;
  Audio audio_;
  StoreDatabase stores_;
  HttpConnectivity connectivity_;
  Device device_;
  Platform platform_;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<SdlAudioDevice> soundCard_;
  std::unique_ptr<WindowEventWait> events_;
  DisplayLag displayLag_;
  std::uint64_t drawnFrame_ = 0;
  std::uint64_t drawnRevision_ = 0;
  bool windowNeedsDrawing_ = true;
  bool onWindowSurface_ = true;  // the software renderer in the window's own pixels
  bool surfaceStale_ = false;    // the window changed size: its pixels are new
};

}  // namespace plat
