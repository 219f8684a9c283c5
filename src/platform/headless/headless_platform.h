#pragma once
// The headless, deterministic backend: a virtual clock, a sound card that
// drains the mixer at that clock's rate, scripted streams and connectivity,
// and the real stores on disk.

#include <memory>

#include "platform/headless/fake_stream_loader.h"
#include "platform/headless/headless_audio_device.h"
#include "platform/fake_connectivity.h"
#include "platform/platform.h"

namespace plat {

class HeadlessPlatform {
 public:
  // `assets` overrides the asset directory of the settings (tests);
  // `realStreams` (not owned) replaces the scripted streams, for tests
  // against a real web host.
  // The sound card keeps the last `keptAudioSeconds` of what it heard.
  explicit HeadlessPlatform(Settings settings, std::shared_ptr<const AssetSource> assets = nullptr,
                            StreamLoader* realStreams = nullptr, double keptAudioSeconds = 120);
  HeadlessPlatform(const HeadlessPlatform&) = delete;
  HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

  Platform& platform() { return platform_; }

  Settings settings;
  EventLoop loop;
  Stage stage;
  KeyDispatcher keys;
  Mixer mixer;
  HeadlessAudioDevice soundCard;
  std::shared_ptr<const AssetSource> assets;
  FakeStreamLoader streams;
  Audio audio;
  StoreDatabase stores;
  FakeConnectivity connectivity;
  Device device;

 private:
  Platform platform_;
};

}  // namespace plat
