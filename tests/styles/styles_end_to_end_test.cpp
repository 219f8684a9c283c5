// From the home screen to a dance built in the style browser, as a user
// does it: the Alegrías cante list scrolled, a row previewed and heard,
// three labels double-tapped, the dance played and its three takes heard in
// the order they were added.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "clips/clip_catalogue_table.h"
#include "clips/hand_over_times.h"
#include "clips/clip_sources.h"
#include "dancelist/click_tone_assets.h"
#include "platform/headless/test_driver.h"
#include "root/app_root.h"

namespace velzora {
namespace {

using dance_testing::clickToneWav;
using dance_testing::takesHeard;

// Clicks of their own pitch, as long as the catalogue says the clip is (so
// each take hands over at its own time); other sounds are short.
class ClipClickAssets final : public plat::AssetSource {
 public:
  explicit ClipClickAssets(std::map<std::string, double> pitches) : pitches_(std::move(pitches)) {}
  std::optional<std::vector<std::uint8_t>> read(const std::string& name) const override {
    double lengthMs = 1000;
    for (const auto& row : clips::kClipCatalogue)
      if (row.asset == name) lengthMs = clips::handOverOf(row.field)->embedded + 500;
    return clickToneWav(pitchOf(name), lengthMs);
  }
  double pitchOf(const std::string& name) const {
    const auto found = pitches_.find(name);
    return found == pitches_.end() ? 300 : found->second;
  }

 private:
  std::map<std::string, double> pitches_;
};

std::string danceTake(const char* id) { return std::string(clips::findClipSource(id, 3, 1, false)->row->asset); }

TEST(StylesEndToEnd, ACanteDanceBuiltFromTheListsPlaysItsTakesInOrder) {
  const std::map<std::string, double> pitches{
      {"LDalca11145", 500}, {danceTake("alca10"), 800}, {danceTake("alca12"), 1100}, {danceTake("alca00"), 1400}};
  auto assets = std::make_shared<ClipClickAssets>(pitches);
  plat::Settings settings;
  settings.audioBaseUrl = "http://audio.test";
  plat::TestDriver driver([](plat::Platform& p) { return std::make_unique<AppRoot>(p); }, settings, assets);
  driver.start();
  driver.runFrames(80);
  driver.tap("Mensaje01/botonquitarmensaje01");
  driver.runFrames(5);
  AppRoot& app = driver.appAs<AppRoot>();
  std::vector<double> candidates;
  for (const auto& [name, pitch] : pitches) candidates.push_back(pitch);

  driver.tap("homemovieclip/botonalegrias");
  driver.runFrames(2);
  ASSERT_TRUE(app.styleBrowser.AlegriasCompas->visible());
  driver.tap("BotonCante");
  ASSERT_TRUE(app.styleBrowser.AlegriasCante->visible());
  ASSERT_FALSE(app.styleBrowser.AlegriasCompas->visible());
  app.clipCatalogue.tempo = 3;

  // Scrolled up as far as it goes: the Bulería verses come into view.
  driver.pressAt({560, 440});
  for (double y = 420; y >= 120; y -= 30) {
    driver.moveTo({560, y});
    driver.runFrames(1);
  }
  driver.releaseAt({560, 120});
  ASSERT_EQ(app.styleBrowser.AlegriasCante->y(), -40);

  driver.tap("AlegriasCante/boton2estilo11");
  EXPECT_EQ(app.styleBrowser.probando2->y(), 360 + 1 - 40);
  const double previewAt = driver.nowMs();
  driver.tap("probando2/botonplaymenutema");
  driver.runMs(400);
  const auto preview = takesHeard(driver.heard(previewAt, driver.nowMs()), previewAt, candidates);
  ASSERT_EQ(preview.size(), 1u);
  EXPECT_EQ(preview[0].pitch, 500) << "the preview of alca11 is heard";

  driver.doubleTap("AlegriasCante/botonestilo10");
  driver.runMs(300);
  driver.doubleTap("AlegriasCante/botonestilo12");
  driver.runMs(300);
  // Back to the top for the salida.
  driver.pressAt({560, 300});
  driver.moveTo({560, 700});
  driver.runFrames(1);
  driver.releaseAt({560, 700});
  ASSERT_EQ(app.styleBrowser.AlegriasCante->y(), 209);
  driver.doubleTap("AlegriasCante/botonestilo0");
  driver.runFrames(1);
  EXPECT_EQ(app.danceList.textodescriptivo[1], "Según me ha dicho mi prima");
  EXPECT_EQ(app.danceList.textodescriptivo[2], "¿Cómo quieres que te abra?");
  EXPECT_EQ(app.danceList.textodescriptivo[3], "Tirititrán");
  EXPECT_EQ(app.danceList.audioinfo[4], "vacio");

  const double start = driver.nowMs();
  driver.tap("botonplay");
  const int first = clips::findClipSource("alca10", 3, 1, false)->ms;
  const int second = clips::findClipSource("alca12", 3, 1, false)->ms;
  const int third = clips::findClipSource("alca00", 3, 1, false)->ms;
  driver.runMs(first + second + third + 1500);
  const auto takes = takesHeard(driver.heard(start, driver.nowMs()), start, candidates);
  ASSERT_EQ(takes.size(), 3u);
  EXPECT_EQ(takes[0].pitch, 800);
  EXPECT_EQ(takes[1].pitch, 1100);
  EXPECT_EQ(takes[2].pitch, 1400);
  EXPECT_NEAR(takes[1].atMs - takes[0].atMs, first - 25, 40);
  EXPECT_NEAR(takes[2].atMs - takes[1].atMs, second - 25, 40);
  EXPECT_TRUE(app.danceList.Iconoplaylistado->visible()) << "the dance ended by itself";
}

}  // namespace
}  // namespace velzora
