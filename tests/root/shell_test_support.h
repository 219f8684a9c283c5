#pragma once
// Builds the whole app headless for the shell's tests.

#include <memory>
#include <string>

#include "platform/headless/test_driver.h"
#include "root/app_root.h"

namespace velzora::testing {

inline constexpr int kFramesPastStartup = 80;

inline std::unique_ptr<plat::TestDriver> makeDriver(std::string language = {}) {
  plat::Settings settings;
  settings.assetDir = VELZORA_DEFAULT_ASSET_DIR;
  settings.language = std::move(language);
  return std::make_unique<plat::TestDriver>(
      [](plat::Platform& p) { return std::make_unique<velzora::AppRoot>(p); }, std::move(settings));
}

inline AppRoot& appOf(plat::TestDriver& driver) { return driver.appAs<AppRoot>(); }

// The first launch holds on its welcome; this gets past it.
inline void dismissWelcome(plat::TestDriver& driver) {
  driver.runFrames(kFramesPastStartup);
  driver.tap("Mensaje01/botonquitarmensaje01");
}

// A second launch, which shows no message, up to the main screen.
inline std::unique_ptr<plat::TestDriver> secondLaunch(std::string language = {}) {
  auto driver = makeDriver(std::move(language));
  driver->start();
  dismissWelcome(*driver);
  driver->restart();
  driver->runFrames(kFramesPastStartup);
  return driver;
}

}  // namespace velzora::testing
