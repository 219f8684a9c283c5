#pragma once
// The app on its second launch (no launch message) in the dance builder of a
// palo, with the audio host at kAudioHost, over stand-in assets that tell
// which name a sound came from.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/headless/test_driver.h"
#include "platform/streamed_sound.h"
#include "root/app_root.h"
#include "support/named_tone_assets.h"

namespace velzora::styles_testing {

inline constexpr const char* kAudioHost = "http://audio.test";
inline constexpr int kPastStartUp = 80;

inline std::string fileUrl(std::string_view file) {
  return std::string(kAudioHost) + "/MP3/" + std::string(file) + ".mp3";
}

inline plat::Settings styleSettings() {
  plat::Settings settings;
  settings.audioBaseUrl = kAudioHost;
  return settings;
}

class StyleApp {
 public:
  // `entry` is the home screen's button of the palo, empty to stay home.
  explicit StyleApp(const std::string& entry = "botonalegrias")
      : assets(std::make_shared<testing::NamedToneAssets>()),
        driver([](plat::Platform& p) { return std::make_unique<AppRoot>(p); }, styleSettings(), assets) {
    driver.start();
    driver.runFrames(kPastStartUp);
    driver.restart();
    driver.runFrames(kPastStartUp);
    if (!entry.empty()) {
      driver.tap("homemovieclip/" + entry);
      driver.runFrames(2);
    }
  }

  AppRoot& app() { return driver.appAs<AppRoot>(); }
  StyleList& list(std::string_view name) { return dynamic_cast<StyleList&>(driver.get(name)); }
  MenuTema& mini() { return *app().styleBrowser.probando2; }

  // Shows only this list, scrolled so that the row of `key` stands in the
  // list's window, and gives its clamps a frame.
  void bringIntoView(StyleList& shown, int key) {
    for (StyleList* other : app().styleBrowser.styleLists()) other->setVisible(other == &shown);
    shown.setY(std::clamp(300 - shown.rowTop(key), shown.spec().lowerClamp, 209.0));
    driver.runFrames(1);
  }
  std::string button(const StyleList& of, const char* kind, int key) {
    return std::string(of.name()) + "/" + kind + std::to_string(key);
  }
  void tapPreview(StyleList& of, int key) { driver.tap(button(of, "boton2estilo", key)); }
  void tapLabel(StyleList& of, int key) { driver.tap(button(of, "botonestilo", key)); }
  void doubleTapLabel(StyleList& of, int key) { driver.doubleTap(button(of, "botonestilo", key)); }
  void pressPlay() { driver.tap("probando2/botonplaymenutema"); }

  // The preview sound: its URL when streamed, else its asset's name.
  std::string previewSource() {
    const auto& sound = app().styleBrowser._mp3_tablao;
    if (!sound) return {};
    if (auto* stream = dynamic_cast<const plat::StreamedSound*>(sound.get())) return stream->url();
    return assets->nameOf(*sound);
  }

  std::shared_ptr<testing::NamedToneAssets> assets;
  plat::TestDriver driver;
};

}  // namespace velzora::styles_testing
