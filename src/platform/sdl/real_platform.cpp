#include "platform/sdl/real_platform.h"

#include <SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <optional>
#include <string_view>

#include "platform/audio_format.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/sdl_audio_device.h"
#include "platform/sdl/stage_viewport.h"
#include "platform/sdl/window_event_wait.h"

namespace plat {
namespace {

// While sound plays the loop wakes at least this often to fill it, however
// slow the frame rate: a fifth of what is queued ahead, so that a stall of
// the event thread on top of the longest sleep still leaves no gap.
constexpr double kPumpIntervalMs = 1000.0 * (kGeneratedAheadFrames / 5) / kSampleRate;
// A worker decodes one asset at a time, all of it. The most sounds the app
// starts together are a karaoke song's three stems: each gets a worker, so
// each has its first frames at once and they start in step, rather than the
// third waiting for a whole stem to decode.
constexpr unsigned kDecoderThreads = 3;

std::optional<Key> keyOf(const SDL_KeyboardEvent& e) {
  if (e.repeat) return std::nullopt;
  switch (e.keysym.scancode) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_BACKSPACE:
    case SDL_SCANCODE_AC_BACK:
      return Key::Back;
    default:
      return Key::Other;
  }
}

}  // namespace

RealPlatform::RealPlatform(Settings settings)
    : settings_(std::move(settings)),
      loop_(settings_.frameRate),
      stage_(loop_, kStageWidth, kStageHeight),
      assets_(settings_.assetDir),
      audio_(loop_, mixer_, assets_, loader_, kDecoderThreads),
      stores_(settings_.dataDir, loop_, true),
      connectivity_(loop_),
      device_(settings_, processEnvironment(),
              [](bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }),
      platform_{loop_, stage_, keys_, audio_, stores_, connectivity_, device_, settings_} {
  keys_.setDefaultAction([this] { loop_.quit(); });
#if defined(__GLIBC__)
  // Decoded sound lives in chunks of 64 or 128 KiB; a fixed threshold gives
  // each its own mapping, so released sound goes back to the system at once
  // instead of staying in the heap.
  mallopt(M_MMAP_THRESHOLD, 64 * 1024);
#endif
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // The window's pixels go to the display straight (XShm), not through a GL
  // texture; the environment's SDL_FRAMEBUFFER_ACCELERATION still wins.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::cerr << "velzora: cannot start the display: " << SDL_GetError() << "\n";
    return;
  }
  SDL_EnableScreenSaver();  // only a beat clock keeps the screen awake
  // Opens at a size that fits a laptop screen; the stage scales to any size.
  window_ = SDL_CreateWindow("velzora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(kStageWidth * 0.7),
                             int(kStageHeight * 0.7), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    std::cerr << "velzora: cannot open a window: " << SDL_GetError() << "\n";
    return;
  }
  if (!makeRenderer()) {
    std::cerr << "velzora: cannot draw in the window: " << SDL_GetError() << "\n";
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    return;
  }
  soundCard_ = std::make_unique<SdlAudioDevice>(mixer_);
  std::cerr << "velzora " << device_.appVersion() << ": window open (video " << SDL_GetCurrentVideoDriver()
            << ", audio " << (soundCard_->realDevice() ? soundCard_->driverName() : "none") << ", latency "
            << soundCard_->latencyFrames() << " frames)\n";
}

RealPlatform::~RealPlatform() {
  soundCard_.reset();
  std::cerr << "velzora: " << mixer_.underruns() << " sound underruns\n";
  scene_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

int RealPlatform::run(const AppFactory& factory) {
  if (!ready()) return 1;
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const auto nowMs = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); };

  // Other threads' posts (streams, the connectivity probe) wake the wait.
  events_ = std::make_unique<WindowEventWait>(window_);
  const Uint32 wakeEvent = SDL_RegisterEvents(1);
  if (events_->usable())
    loop_.setWakeHook([events = events_.get()] { events->wake(); });
  else if (wakeEvent != Uint32(-1))
    loop_.setWakeHook([wakeEvent] {
      SDL_Event e{};
      e.type = wakeEvent;
      SDL_PushEvent(&e);
    });
  auto app = factory(platform_);
  while (!loop_.quitRequested()) {
    // Asleep until the next frame, timer or event; rounded up, so the loop
    // wakes when something is due rather than spinning just before it.
    double wait = std::max(0.0, loop_.nextDueMs() - nowMs());
    if (mixer_.playingVoices() > 0) wait = std::min(wait, kPumpIntervalMs);
    handleSdlEvents(int(std::ceil(wait)), nowMs());
    mixer_.pump(kGeneratedAheadFrames);
    const double frameMs = nowMs();
    loop_.advanceTo(frameMs);
    // On the turn a voice starts, so it is heard from the next period.
    soundCard_->followVoices(mixer_.playingVoices() > 0, frameMs);
    // A picture stays up for a frame from the moment it is handed over:
    // the frame's handlers show what is heard in the middle of that time,
    // so each change lands on the frame nearest its sound.
    if (drawIfChanged()) {
      stage_.setDisplayLagMs(displayLag_.add(nowMs() - frameMs) + loop_.frameIntervalMs() / 2);
      events_->drew();
    }
    if (scene_) scene_->prepareAhead();
  }
  app.reset();
  stores_.flush();
  loop_.setWakeHook(nullptr);
  events_.reset();
  return 0;
}

void RealPlatform::handleSdlEvents(int waitMs, double nowMs) {
  SDL_Event e;
  if (events_->usable()) {
    if (!events_->wait(waitMs, nowMs) || !SDL_PollEvent(&e)) return;
  } else if (!SDL_WaitEventTimeout(&e, waitMs)) {
    return;
  }
  do {
    switch (e.type) {
      case SDL_QUIT:
        loop_.quit();
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT)
          loop_.post([this, p = stagePoint(e.button.x, e.button.y)] { stage_.pointerDown(p.x, p.y); });
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT)
          loop_.post([this, p = stagePoint(e.button.x, e.button.y)] { stage_.pointerUp(p.x, p.y); });
        break;
      case SDL_MOUSEMOTION:
        loop_.post([this, p = stagePoint(e.motion.x, e.motion.y)] { stage_.pointerMove(p.x, p.y); });
        break;
      case SDL_KEYDOWN:
        if (auto key = keyOf(e.key)) loop_.post([this, k = *key] { keys_.keyDown(k); });
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_RESTORED)
          windowNeedsDrawing_ = true;
        // The window's pixels are new at another size.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && onWindowSurface_) surfaceStale_ = true;
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        windowNeedsDrawing_ = true;
        break;
      default:
        break;
    }
  } while (SDL_PollEvent(&e));
}

// The pointer arrives in window units; a point in the side bars maps off the
// stage, where it reaches no object.
Point RealPlatform::stagePoint(int windowX, int windowY) const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return StageViewport::fit(width, height, kStageWidth, kStageHeight).toStage({double(windowX), double(windowY)});
}

// Drawn on the processor, into the window's own pixels: the window is drawn
// only where something changed, and only that part is handed to the display;
// a GL stack would hold more memory than all of the app's sound.
// SDL_RENDER_DRIVER (e.g. opengl) picks another renderer, which draws whole
// pictures.
bool RealPlatform::makeRenderer() {
  scene_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  onWindowSurface_ = !driver || !*driver || std::string_view(driver) == "software";
  if (onWindowSurface_) {
    if (SDL_Surface* surface = SDL_GetWindowSurface(window_)) renderer_ = SDL_CreateSoftwareRenderer(surface);
  } else {
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
  }
  if (!renderer_) return false;
  scene_ = std::make_unique<SceneRenderer>(renderer_);
  surfaceStale_ = false;
  windowNeedsDrawing_ = true;
  return true;
}

// Letterboxed: the stage keeps its shape in a window of any size, and the
// scene draws in stage units.
std::optional<StageViewport> RealPlatform::placeStage() {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return std::nullopt;
  const StageViewport v = StageViewport::fit(width, height, kStageWidth, kStageHeight);
  if (v.scale <= 0) return std::nullopt;
  // The viewport is given in output pixels, before the scale applies.
  SDL_RenderSetScale(renderer_, 1, 1);
  const SDL_Rect pixels{int(v.left), int(v.top), int(v.width), int(v.height)};
  SDL_RenderSetViewport(renderer_, &pixels);
  SDL_RenderSetScale(renderer_, float(v.scaleX), float(v.scaleY));
  return v;
}

bool RealPlatform::drawIfChanged() {
  if (loop_.frameCount() == drawnFrame_) return false;
  drawnFrame_ = loop_.frameCount();
  const std::uint64_t revision = displayRevision();
  if (revision == drawnRevision_ && !windowNeedsDrawing_) return false;
  if (surfaceStale_ && !makeRenderer()) return false;
  drawnRevision_ = revision;
  const auto v = placeStage();
  if (!onWindowSurface_ || !v) {
    windowNeedsDrawing_ = false;
    scene_->draw(stage_.root());
    SDL_RenderPresent(renderer_);
    return true;
  }
  if (windowNeedsDrawing_) {
    windowNeedsDrawing_ = false;
    scene_->draw(stage_.root());
    SDL_RenderFlush(renderer_);
    SDL_UpdateWindowSurface(window_);
    return true;
  }
  const SDL_Rect area = scene_->drawChanges(stage_.root());
  if (area.w <= 0 || area.h <= 0) return false;
  SDL_RenderFlush(renderer_);
  // The repainted stage units in the window's pixels, a pixel wider each way.
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const int left = std::max(0, int(std::floor(v->left + area.x * v->scale)) - 1);
  const int top = std::max(0, int(std::floor(v->top + area.y * v->scale)) - 1);
  const int right = std::min(width, int(std::ceil(v->left + (area.x + area.w) * v->scale)) + 1);
  const int bottom = std::min(height, int(std::ceil(v->top + (area.y + area.h) * v->scale)) + 1);
  if (right <= left || bottom <= top) return false;
  const SDL_Rect pixels{left, top, right - left, bottom - top};
  SDL_UpdateWindowSurfaceRects(window_, &pixels, 1);
  return true;
}

}  // namespace plat
