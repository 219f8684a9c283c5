#pragma once
// The app on the headless driver at its main screen, second launch (no
// launch message), with a probe address and a chosen language.

#include <gtest/gtest.h>

#include <filesystem>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/headless/test_driver.h"
#include "root/app_root.h"

namespace velzora::screens_test {

inline constexpr const char* kProbe = "https://probe.velzora.test/";
inline constexpr int kPastStartUp = 80;

class DataDir {
 public:
  DataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velzora-screens-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data()) ? pattern : std::string{};
  }
  ~DataDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  DataDir(const DataDir&) = delete;
  DataDir& operator=(const DataDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

inline plat::Settings settingsFor(const DataDir& dir, const std::string& language) {
  plat::Settings settings;
  settings.dataDir = dir.path();
  settings.language = language;
  settings.connectivityProbeUrl = kProbe;
  return settings;
}

class ScreensApp {
 public:
  explicit ScreensApp(const std::string& language = "en")
      : driver([](plat::Platform& p) { return std::make_unique<AppRoot>(p); }, settingsFor(dir_, language)) {
    driver.start();
    driver.runFrames(kPastStartUp);
    driver.restart();
    driver.runFrames(kPastStartUp);
  }
  AppRoot& app() { return driver.appAs<AppRoot>(); }
  // Empties the data directory and launches the app `launch` times, the
  // last launch left at its start-up (its message, if any).
  void launchAgain(int launch) {
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) std::filesystem::remove_all(entry);
    driver.restart();
    driver.runFrames(kPastStartUp);
    for (int n = 2; n <= launch; ++n) {
      driver.restart();
      driver.runFrames(kPastStartUp);
    }
  }
  // The home screen's buttons share their names with the palo list's.
  void tapHome(const std::string& entry) { driver.tap("homemovieclip/" + entry); }

 private:
  DataDir dir_;

 public:
  plat::TestDriver driver;
};

}  // namespace velzora::screens_test
