// The Soleá karaoke as a user meets it, on the build's own stems: the side
// menu, song 2, play offline; the sound card hears the three stems together,
// the beat number steps once a beat for two compases, and a cante mute takes
// the singing out of what is heard.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "karaoke/karaoke_player.h"
#include "platform/headless/test_driver.h"
#include "root/app_root.h"
#include "root/shell_test_support.h"

namespace velzora {
namespace {

constexpr double kBeatMs = 857;
constexpr double kRate = 44.1;  // frames a ms

// The left channel of an interleaved stereo block.
std::vector<float> left(const std::vector<float>& stereo) {
  std::vector<float> out(stereo.size() / 2);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = stereo[2 * i];
  return out;
}

std::vector<float> stemFrames(plat::Sound& stem, std::int64_t from, std::size_t frames) {
  std::vector<float> stereo;
  stem.extract(stereo, double(frames), from);
  stereo.resize(frames * 2, 0.0f);
  return left(stereo);
}

double rms(const std::vector<float>& v) {
  double sum = 0;
  for (float s : v) sum += double(s) * s;
  return std::sqrt(sum / double(v.size()));
}

// What was heard against a sum of stems, relative to what was heard.
double misfit(const std::vector<float>& heard, const std::vector<std::vector<float>>& stems) {
  std::vector<float> rest = heard;
  for (const auto& stem : stems)
    for (std::size_t i = 0; i < rest.size(); ++i) rest[i] -= stem[i];
  return rms(rest) / rms(heard);
}

struct Heard {
  plat::TestDriver& driver;
  std::array<std::shared_ptr<plat::Sound>, 3> stems;  // palmas, cante, guitarra
  double startMs = 0;                                  // when the stems' frame 0 was heard

  std::vector<float> at(double fromMs, double ms) const { return left(driver.heard(fromMs, fromMs + ms)); }
  std::vector<float> stem(int n, double fromMs, double ms) const {
    return stemFrames(*stems[std::size_t(n)], std::llround((fromMs - startMs) * kRate), std::size_t(ms * kRate));
  }
};

TEST(KaraokeEndToEnd, SoleaSongTwoPlaysItsStemsOnTheBeatAndTheCanteMuteIsHeard) {
  auto launched = velzora::testing::secondLaunch();
  plat::TestDriver& driver = *launched;
  AppRoot& app = driver.appAs<AppRoot>();

  driver.tap("homemovieclip/botonsolea");
  driver.tap("botonmenu2");
  driver.runFrames(12);
  driver.tap("BotonKaraoke");
  driver.tap("karaokesolea/menukaraokesolea/botonkaraokealegrias02");
  ASSERT_FALSE(app.shell.isOnline);
  driver.press("karaokesolea/botonplay");
  const double pressedMs = driver.nowMs();
  driver.release("karaokesolea/botonplay");
  KaraokePlayer& player = *app.karaoke.karaokesolea;
  ASSERT_FALSE(player.playkaraoke->visible());

  // The beat number, frame by frame, through the lead-in and two compases.
  std::vector<std::pair<double, std::string>> changes;
  std::string shown = player.tiempokaraoke->text();
  while (driver.nowMs() < pressedMs + 27 * kBeatMs) {
    driver.runFrames(1);
    if (player.tiempokaraoke->text() != shown) {
      shown = player.tiempokaraoke->text();
      changes.emplace_back(driver.nowMs(), shown);
    }
  }
  ASSERT_GE(changes.size(), 24u);
  for (std::size_t i = 0; i < 24; ++i) {
    EXPECT_EQ(changes[i].second, std::to_string(i % 12 + 1));
    if (i > 0) {
      EXPECT_NEAR(changes[i].first - changes[i - 1].first, kBeatMs, 34) << "beat " << i;
    }
  }
  EXPECT_NEAR(changes[0].first - pressedMs, 2 * kBeatMs, 60) << "two lead-in beats";

  Heard heard{driver, {app.danceList._mp3_[1], app.danceList._mp3_[2], app.danceList._mp3_[3]}};
  heard.startMs = driver.nowMs() - player.canteChannel()->positionMs();
  // Find the frame the sound card heard the stems' start on, near where the channel says.
  const double probeMs = driver.nowMs() - 4000;
  double best = 1e9, bestShift = 0;
  for (double shift = -60; shift <= 60; shift += 1 / kRate) {
    Heard tried = heard;
    tried.startMs += shift;
    const double m = misfit(tried.at(probeMs, 50), {tried.stem(0, probeMs, 50), tried.stem(1, probeMs, 50),
                                                    tried.stem(2, probeMs, 50)});
    if (m < best) best = m, bestShift = shift;
  }
  heard.startMs += bestShift;

  // Three seconds of the third compás: all three stems, and nothing else.
  const double from = heard.startMs + 26 * kBeatMs;
  const auto mix = heard.at(from, 3000);
  const auto palmas = heard.stem(0, from, 3000), cante = heard.stem(1, from, 3000), guitarra = heard.stem(2, from, 3000);
  EXPECT_LT(misfit(mix, {palmas, cante, guitarra}), 0.02);
  EXPECT_GT(misfit(mix, {palmas, guitarra}), 0.1) << "the cante is heard";
  EXPECT_GT(misfit(mix, {palmas, cante}), 0.1) << "the guitarra is heard";
  EXPECT_GT(misfit(mix, {cante, guitarra}), 0.1) << "the palmas are heard";

  driver.tap("karaokesolea/botonkaraokecante");
  const double muted = driver.nowMs() + 100;
  driver.runMs(3200);
  const auto after = heard.at(muted, 3000);
  EXPECT_LT(misfit(after, {heard.stem(0, muted, 3000), heard.stem(2, muted, 3000)}), 0.02) << "the cante has gone";
  EXPECT_GT(rms(heard.stem(1, muted, 3000)), 0.01) << "while its stem sings on";
  EXPECT_NE(player.tiempokaraoke->text(), "0") << "the lyrics go on";
}

}  // namespace
}  // namespace velzora
