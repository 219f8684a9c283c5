#pragma once
// The app on its second launch (no launch message), over assets whose length
// tells which one a sound is: every name gives a steady tone of level
// kLoopLevel, 100 ms long plus 10 ms for each name read before it.

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "platform/asset_source.h"
#include "platform/headless/test_driver.h"
#include "platform/sound.h"
#include "platform/wav_codec.h"
#include "root/app_root.h"

namespace velzora::testing {

inline constexpr float kLoopLevel = 0.1f;

class NamedLoopAssets final : public plat::AssetSource {
 public:
  std::optional<std::vector<std::uint8_t>> read(const std::string& name) const override {
    auto [it, added] = index_.try_emplace(name, int(index_.size()));
    const std::size_t frames = 4410 + 441 * std::size_t(it->second);
    return plat::encodeWav(std::vector<float>(frames * 2, kLoopLevel));
  }

  // The asset a sound was made from, empty when none matches.
  std::string nameOf(const plat::Sound& sound) const {
    const int index = int(std::lround((sound.lengthMs() - 100) / 10));
    for (const auto& [name, i] : index_)
      if (i == index) return name;
    return {};
  }

 private:
  mutable std::map<std::string, int> index_;
};

class AppOnSecondLaunch {
 public:
  AppOnSecondLaunch()
      : assets(std::make_shared<NamedLoopAssets>()),
        driver([](plat::Platform& p) { return std::make_unique<AppRoot>(p); }, assets) {
    driver.start();
    driver.runFrames(80);
    driver.restart();
    driver.runFrames(80);
  }

  AppRoot& app() { return driver.appAs<AppRoot>(); }
  std::string nameOf(const std::shared_ptr<plat::Sound>& sound) const { return sound ? assets->nameOf(*sound) : ""; }

  // Peak level heard over [fromMs, toMs): kLoopLevel for one loop, twice that for two.
  float peakHeard(double fromMs, double toMs) const {
    float peak = 0;
    for (float s : driver.heard(fromMs, toMs)) peak = std::max(peak, std::abs(s));
    return peak;
  }

  std::shared_ptr<NamedLoopAssets> assets;
  plat::TestDriver driver;
};

}  // namespace velzora::testing
