#pragma once
// The app on its second launch (no launch message) with the audio host at
// kAudioHost, over stand-in assets that tell which name a sound came from.

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "platform/headless/test_driver.h"
#include "platform/streamed_sound.h"
#include "root/app_root.h"
#include "support/named_tone_assets.h"

namespace velzora::clips_testing {

inline constexpr const char* kAudioHost = "http://audio.test";

using testing::NamedToneAssets;

inline plat::Settings clipSettings() {
  plat::Settings settings;
  settings.audioBaseUrl = kAudioHost;
  return settings;
}

class ClipApp {
 public:
  ClipApp()
      : assets(std::make_shared<NamedToneAssets>()),
        driver([](plat::Platform& p) { return std::make_unique<AppRoot>(p); }, clipSettings(), assets) {
    driver.start();
    driver.runFrames(80);
    driver.restart();
    driver.runFrames(80);
  }

  AppRoot& app() { return driver.appAs<AppRoot>(); }

  // The slot's sound: its URL when streamed, else its asset's name.
  std::string sourceOf(int slot) {
    const auto& sound = app().danceList._mp3_[std::size_t(slot)];
    if (!sound) return {};
    if (auto* stream = dynamic_cast<const plat::StreamedSound*>(sound.get())) return stream->url();
    return assets->nameOf(*sound);
  }

  void fill(int slot, const std::string& id, int plays = 1) {
    app().danceList.audioinfo[std::size_t(slot)] = id;
    app().danceList.repetiraudio[std::size_t(slot)] = plays;
  }

  const std::vector<std::string>& requests() { return driver.host().streams.requests(); }

  std::shared_ptr<NamedToneAssets> assets;
  plat::TestDriver driver;
};

}  // namespace velzora::clips_testing
