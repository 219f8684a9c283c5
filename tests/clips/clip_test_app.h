#pragma once
// The app on its second launch (no launch message) with the audio host at
// kAudioHost, over stand-in assets whose length tells which name was read
// (100 ms plus 10 ms per name read before it).

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "platform/asset_source.h"
#include "platform/headless/test_driver.h"
#include "platform/streamed_sound.h"
#include "platform/wav_codec.h"
#include "root/app_root.h"

namespace velzora::clips_testing {

inline constexpr const char* kAudioHost = "http://audio.test";

class NamedToneAssets final : public plat::AssetSource {
 public:
  std::optional<std::vector<std::uint8_t>> read(const std::string& name) const override {
    auto [it, added] = index_.try_emplace(name, int(index_.size()));
    const std::size_t frames = 4410 + 441 * std::size_t(it->second);
    return plat::encodeWav(std::vector<float>(frames * 2, 0.1f));
  }

  std::string nameOf(const plat::Sound& sound) const {
    const int index = int(std::lround((sound.lengthMs() - 100) / 10));
    for (const auto& [name, i] : index_)
      if (i == index) return name;
    return {};
  }

 private:
  mutable std::map<std::string, int> index_;
};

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
    const auto& sound = app()._mp3_[std::size_t(slot)];
    if (!sound) return {};
    if (auto* stream = dynamic_cast<const plat::StreamedSound*>(sound.get())) return stream->url();
    return assets->nameOf(*sound);
  }

  void fill(int slot, const std::string& id, int plays = 1) {
    app().audioinfo[std::size_t(slot)] = id;
    app().repetiraudio[std::size_t(slot)] = plays;
  }

  const std::vector<std::string>& requests() { return driver.host().streams.requests(); }

  std::shared_ptr<NamedToneAssets> assets;
  plat::TestDriver driver;
};

}  // namespace velzora::clips_testing
