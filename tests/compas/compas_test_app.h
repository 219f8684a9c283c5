#pragma once
// The app on its second launch (no launch message) over stand-in assets: each
// name is a steady tone whose length tells which name it was (100 ms plus
// 10 ms per name read before it).

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "platform/asset_source.h"
#include "platform/headless/test_driver.h"
#include "platform/sound.h"
#include "platform/wav_codec.h"
#include "root/app_root.h"

namespace velzora::compas_testing {

inline constexpr float kToneLevel = 0.1f;

class ToneAssets final : public plat::AssetSource {
 public:
  std::optional<std::vector<std::uint8_t>> read(const std::string& name) const override {
    auto [it, added] = index_.try_emplace(name, int(index_.size()));
    const std::size_t frames = 4410 + 441 * std::size_t(it->second);
    return plat::encodeWav(std::vector<float>(frames * 2, kToneLevel));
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

class CompasApp {
 public:
  CompasApp()
      : assets(std::make_shared<ToneAssets>()),
        driver([](plat::Platform& p) { return std::make_unique<AppRoot>(p); }, assets) {
    driver.start();
    driver.runFrames(80);
    driver.restart();
    driver.runFrames(80);
    // The compás player, as the home screen's first entry opens it.
    if (app().homemovieclip->visible()) driver.tap("homemovieclip/botonvelzora");
    driver.runFrames(2);
  }

  AppRoot& app() { return driver.appAs<AppRoot>(); }
  std::string sampleName() { return app()._mp3 ? assets->nameOf(*app()._mp3) : ""; }

  float peakHeard(double fromMs, double toMs) const {
    float peak = 0;
    for (float s : driver.heard(fromMs, toMs)) peak = std::max(peak, std::abs(s));
    return peak;
  }
  bool silentFor(double ms) {
    const double from = driver.nowMs();
    driver.runMs(ms);
    return peakHeard(from, driver.nowMs()) == 0;
  }
  bool soundsFor(double ms) {
    const double from = driver.nowMs();
    driver.runMs(ms);
    return peakHeard(from, driver.nowMs()) > 0;
  }

  // Loads a palo from the list by its entry (through the submenu for Bulerías).
  void choose(const std::string& entry, bool fromSubmenu = false) {
    if (fromSubmenu) driver.tap("botonbulerias");
    driver.tap(entry);
  }

  std::shared_ptr<ToneAssets> assets;
  plat::TestDriver driver;
};

}  // namespace velzora::compas_testing
