#pragma once
// Everything the app gets from the platform, whichever backend runs it.

#include <functional>
#include <memory>

#include "platform/audio.h"
#include "platform/connectivity.h"
#include "platform/device.h"
#include "platform/display.h"
#include "platform/event_loop.h"
#include "platform/keys.h"
#include "platform/settings.h"
#include "platform/stage.h"
#include "platform/store_database.h"

namespace plat {

// The stage: a portrait phone screen, in the app's own units (the screens
// park objects off-stage at x 700 and beyond, and lay lists out 550 wide).
inline constexpr double kStageWidth = 640;
inline constexpr double kStageHeight = 1136;

struct Platform {
  EventLoop& loop;
  Stage& stage;
  KeyDispatcher& keys;
  Audio& audio;
  StoreDatabase& stores;
  ConnectivityService& connectivity;
  Device& device;
  const Settings& settings;
};

// The app builds itself on the platform in its constructor and lives until
// the platform shuts down.
class App {
 public:
  virtual ~App() = default;
};
using AppFactory = std::function<std::unique_ptr<App>(Platform&)>;

}  // namespace plat
