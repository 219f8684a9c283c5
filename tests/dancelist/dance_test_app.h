#pragma once
// The app on its second launch (no launch message) in the dance builder,
// with the audio host at kAudioHost; on the build's assets unless a test
// brings its own.

#include <memory>
#include <string>

#include "click_tone_assets.h"
#include "clips/clip_sources.h"
#include "platform/headless/test_driver.h"
#include "platform/streamed_sound.h"
#include "root/app_root.h"

namespace velzora::dance_testing {

inline constexpr const char* kAudioHost = "http://audio.test";
inline constexpr int kPastStartUp = 80;

inline plat::Settings danceSettings(double frameRate, const std::string& audioBaseUrl) {
  plat::Settings settings;
  settings.audioBaseUrl = audioBaseUrl;
  settings.frameRate = frameRate;
  return settings;
}

inline std::string fileUrl(const std::string& file) { return std::string(kAudioHost) + "/MP3/" + file + ".mp3"; }

class DanceApp {
 public:
  // `realStreams`, when given, loads the streams from `audioBaseUrl`.
  explicit DanceApp(std::shared_ptr<const plat::AssetSource> assets = nullptr, double frameRate = 30,
                    plat::StreamLoader* realStreams = nullptr, const std::string& audioBaseUrl = kAudioHost)
      : driver([](plat::Platform& p) { return std::make_unique<AppRoot>(p); }, danceSettings(frameRate, audioBaseUrl),
               std::move(assets)) {
    driver.realStreams = realStreams;
    driver.start();
    driver.runFrames(kPastStartUp);
    driver.restart();
    driver.runFrames(kPastStartUp);
    driver.tap("homemovieclip/botonsolea");
    driver.runFrames(2);
  }

  AppRoot& app() { return driver.appAs<AppRoot>(); }

  // What a tap and a double tap on a style row do to the list.
  void add(const std::string& id, const std::string& title = "") {
    app().danceList.audioinfoSeleccion = id;
    app().danceList.textoaagregar = title.empty() ? id : title;
    app().danceList.sumarlistado();
  }

  plat::TestDriver driver;
};

// The dance builder on click-tone clips of kClipMs, at tempo level 3, whose
// takes tell in the output which clip played; the host serves the same
// tones as the clips' files.
inline constexpr double kClipMs = 4000;

class ClickDance : public DanceApp {
 public:
  explicit ClickDance(double frameRate = 60, plat::StreamLoader* realStreams = nullptr,
                      const std::string& audioBaseUrl = kAudioHost,
                      std::shared_ptr<ClickToneAssets> a = std::make_shared<ClickToneAssets>(kClipMs))
      : DanceApp(a, frameRate, realStreams, audioBaseUrl), assets(std::move(a)) {
    app().clipCatalogue.tempo = 3;
  }

  // The embedded take of a clip at the current tempo and guitar setting.
  std::string assetOf(const std::string& id) {
    return std::string(clips::findClipSource(id, app().clipCatalogue.tempo, app().clipCatalogue.guitar, false)->row->asset);
  }
  double pitchOf(const std::string& id) { return assets->pitch(assetOf(id)); }
  int handOverMs(const std::string& id) { return clips::findClipSource(id, app().clipCatalogue.tempo, app().clipCatalogue.guitar, false)->ms; }

  // The streamed file of a clip at the current tempo and guitar setting.
  std::string fileOf(const std::string& id) {
    return std::string(clips::findClipSource(id, app().clipCatalogue.tempo, app().clipCatalogue.guitar, true)->row->file);
  }
  std::string urlOf(const std::string& id) { return fileUrl(fileOf(id)); }
  // The host serves the clip's file as the same click tone as its embedded twin.
  void serve(const std::string& id, plat::FakeStreamScript script = {}) {
    script.body = clickToneWav(pitchOf(id), kClipMs);
    driver.scriptStream(urlOf(id), std::move(script));
  }

  // The takes heard since `fromMs`, among those of `ids`.
  std::vector<Take> takesSince(double fromMs, const std::vector<std::string>& ids) {
    std::vector<double> pitches;
    for (const auto& id : ids) pitches.push_back(pitchOf(id));
    return takesHeard(driver.heard(fromMs, driver.nowMs()), fromMs, pitches);
  }

  std::shared_ptr<ClickToneAssets> assets;
};

}  // namespace velzora::dance_testing
