#pragma once
// The app on its second launch (no launch message) over stand-in assets that
// tell which name a sound came from.

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "platform/headless/test_driver.h"
#include "platform/sound.h"
#include "root/app_root.h"
#include "support/named_tone_assets.h"

namespace velzora::compas_testing {

using testing::kToneLevel;
using ToneAssets = testing::NamedToneAssets;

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
    if (app().shellScreens.homemovieclip->visible()) driver.tap("homemovieclip/botonvelzora");
    driver.runFrames(2);
  }

  AppRoot& app() { return driver.appAs<AppRoot>(); }
  std::string sampleName() { return app().loopPlayer._mp3 ? assets->nameOf(*app().loopPlayer._mp3) : ""; }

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
