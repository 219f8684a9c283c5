#pragma once
// The app on its second launch (no launch message), over stand-in assets
// that tell which name a sound came from.

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "platform/headless/test_driver.h"
#include "platform/sample_mix.h"
#include "platform/sound.h"
#include "root/app_root.h"
#include "support/named_tone_assets.h"

namespace velzora::testing {

// The tone as the platform keeps it: in 16 bits.
inline const float kLoopLevel = plat::fromSample16(plat::toSample16(kToneLevel));
using NamedLoopAssets = NamedToneAssets;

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
