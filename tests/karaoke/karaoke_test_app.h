#pragma once
// The app on its second launch at the dance builder of a palo, over stand-in
// assets that tell which name a sound came from, with the audio host at
// kAudioHost and a probe that decides the online state.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "karaoke/karaoke_player.h"
#include "karaoke/karaoke_song_menu.h"
#include "platform/headless/test_driver.h"
#include "platform/streamed_sound.h"
#include "platform/wav_codec.h"
#include "root/app_root.h"
#include "support/named_tone_assets.h"

namespace velzora::karaoke_testing {

inline constexpr const char* kAudioHost = "http://audio.test";
inline constexpr const char* kProbe = "http://probe.test/";
inline constexpr TablaoPalo kSolea = TablaoPalo::Solea;
inline constexpr TablaoPalo kAlegrias = TablaoPalo::Alegrias;

inline std::string stemUrl(const std::string& file) { return std::string(kAudioHost) + "/MP3/" + file + ".mp3"; }

// A channel that stands where a test puts it.
class PlacedChannel final : public plat::Channel {
 public:
  explicit PlacedChannel(double ms) : position(ms) {}
  double positionMs() const override { return position; }
  void stop() override { stopped = true; }
  bool playing() const override { return !stopped; }
  plat::VolumeTransform volumeTransform() const override { return volume; }
  void setVolumeTransform(const plat::VolumeTransform& t) override { volume = t; }

  double position;
  bool stopped = false;
  plat::VolumeTransform volume;
};

inline plat::Settings karaokeSettings(double frameRate = 30) {
  plat::Settings settings;
  settings.audioBaseUrl = kAudioHost;
  settings.connectivityProbeUrl = kProbe;
  settings.frameRate = frameRate;
  return settings;
}

// Every asset a steady tone of a few seconds, for what must go on sounding.
class SteadyToneAssets final : public plat::AssetSource {
 public:
  std::optional<std::vector<std::uint8_t>> read(const std::string&) const override {
    return plat::encodeWav(std::vector<float>(8 * 44100 * 2, 0.1f));
  }
};

class KaraokeApp {
 public:
  explicit KaraokeApp(TablaoPalo palo = kAlegrias, std::shared_ptr<const plat::AssetSource> source = nullptr,
                      double frameRate = 30)
      : assets(std::make_shared<testing::NamedToneAssets>()),
        driver([](plat::Platform& p) { return std::make_unique<AppRoot>(p); }, karaokeSettings(frameRate),
               source ? source : assets) {
    driver.start();
    driver.runFrames(80);
    driver.restart();
    driver.runFrames(80);
    driver.tap(palo == kSolea ? "homemovieclip/botonsolea" : "homemovieclip/botonalegrias");
    driver.runFrames(2);
  }

  AppRoot& app() { return driver.appAs<AppRoot>(); }
  KaraokePlayer& player() {
    return *(app().shell.palocantes == kSolea ? app().karaoke.karaokesolea : app().karaoke.karaokealegrias);
  }
  std::string path(const std::string& object) { return player().name() + "/" + object; }

  void goOnline() {
    driver.setReachable(kProbe, true);
    driver.runMs(3000);
    ASSERT_TRUE(app().shell.isOnline);
  }
  // Through the side menu, as a user opens it.
  void openKaraoke() {
    driver.tap("botonmenu2");
    driver.runFrames(12);
    driver.tap("BotonKaraoke");
    driver.runFrames(2);
  }
  void chooseSong(int n) {
    char button[32];
    std::snprintf(button, sizeof button, "botonkaraokealegrias%02d", n);
    driver.tap(path(player().config.menu + std::string("/") + button));
    driver.runFrames(1);
  }
  void press(const std::string& control) {
    driver.tap(path(control));
    driver.runFrames(1);
  }
  // The stand-in asset a slot's sound came from, or its URL when streamed.
  std::string sourceOf(int slot) {
    const auto& sound = app().danceList._mp3_[std::size_t(slot)];
    if (!sound) return {};
    if (auto* stream = dynamic_cast<const plat::StreamedSound*>(sound.get())) return stream->url();
    return assets->nameOf(*sound);
  }
  // Streams of `seconds` of tone, loaded in eight steps.
  void scriptStems(const std::string& prefix, int song, double seconds = 2) {
    for (const char* stem : {"pa", "ca", "gu"}) {
      char file[32];
      std::snprintf(file, sizeof file, "%s%02d%s", prefix.c_str(), song, stem);
      script(file, seconds);
    }
  }
  plat::FakeStreamScript& script(const std::string& file, double seconds = 2) {
    plat::FakeStreamScript s;
    s.body = plat::encodeWav(std::vector<float>(std::size_t(seconds * 44100) * 2, 0.2f));
    s.chunkBytes = s.body.size() / 8 + (s.body.size() % 8 != 0);
    scripts_[file] = s;
    driver.scriptStream(stemUrl(file), s);
    return scripts_[file];
  }
  void rescript(const std::string& file, const plat::FakeStreamScript& s) { driver.scriptStream(stemUrl(file), s); }
  // The stems asked of the web host.
  std::vector<std::string> stemRequests() {
    std::vector<std::string> stems;
    for (const std::string& url : driver.host().streams.requests())
      if (url.find("ka0") != std::string::npos) stems.push_back(url);
    return stems;
  }
  // Puts the player's cante channel where a test wants it.
  std::shared_ptr<PlacedChannel> placeCante(double ms) {
    auto channel = std::make_shared<PlacedChannel>(ms);
    player().canteChannel() = channel;
    return channel;
  }

  std::shared_ptr<testing::NamedToneAssets> assets;
  plat::TestDriver driver;

 private:
  std::map<std::string, plat::FakeStreamScript> scripts_;
};

}  // namespace velzora::karaoke_testing
