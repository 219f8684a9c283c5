// The beat clock against what is heard: over the synthesized loops of each
// clock's palos, a new count's face shows as its stroke sounds, over several
// loops and after a tempo change.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "compas/beat_clocks.h"
#include "platform/headless/test_driver.h"
#include "root/app_root.h"
#include "support/heard_onsets.h"

namespace velzora {
namespace {

struct Face {
  double ms;
  int frame;
  std::string count;
};

double nearest(const std::vector<double>& times, double ms) {
  double best = 1e9;
  for (double t : times) best = std::min(best, std::abs(t - ms));
  return best;
}

struct Palo {
  std::string entry;
  bool fromSubmenu;
  BeatClock& (*clock)(AppRoot&);
  std::set<std::string> accented;  // the counts the clock shows as an accent sounds
};

BeatClock& clock12(AppRoot& app) { return *app.compasPlayer.Relojitode12; }
BeatClock& clock4(AppRoot& app) { return *app.compasPlayer.Relojitode4; }
BeatClock& clock5(AppRoot& app) { return *app.compasPlayer.Relojitode5; }
BeatClock& clock3(AppRoot& app) { return *app.compasPlayer.Relojitode3; }

// The compás player over the build's assets, as a first launch opens it.
class Player {
 public:
  Player() {
    driver.start();
    driver.runFrames(80);
    driver.tap("Mensaje01/botonquitarmensaje01");
    driver.runFrames(5);
    driver.tap("homemovieclip/botonvelzora");
    driver.runFrames(2);
  }

  AppRoot& app() { return driver.appAs<AppRoot>(); }

  void play(const Palo& palo) {
    if (palo.fromSubmenu) driver.tap("botonbulerias");
    driver.tap(palo.entry);
    driver.runFrames(2);
    driver.tap("movieplay/botonplay");
  }

  // A tap on the track sets the knob and silences; a tap on the knob starts again.
  void changeTempo(double trackShare) {
    const plat::Rect track = app().loopPlayer.fader1->botonspeed->globalContentRect();
    driver.tapAt({track.x + track.width * trackShare, track.y + 5});
    const plat::Rect knob = app().loopPlayer.fader1->slider->globalContentRect();
    driver.tapAt({knob.x + knob.width / 2, knob.y + knob.height / 2});
  }

  // The faces the clock showed frame by frame over `loops` loops, from the
  // first tick of the first stroke on.
  std::vector<Face> watch(const BeatClock& clock, double loops) {
    driver.runMs(600);  // the start's own delay, then the first frames
    std::vector<Face> faces;
    const double loopMs = app().loopPlayer._mp3->lengthMs() / app().loopPlayer._playbackSpeed;
    const double until = driver.nowMs() + loops * loopMs;
    while (driver.nowMs() < until) {
      driver.runFrames(1);
      faces.push_back({driver.nowMs(), clock.currentFrame(), clock.cuenta->text()});
    }
    return faces;
  }

  // Every new count shows within one display frame of a stroke, and every
  // accented stroke within one display frame of a new face.
  void expectInStep(const std::vector<Face>& faces, const Palo& palo) {
    const std::string& what = palo.entry;
    ASSERT_GT(faces.size(), 2u);
    // One display frame, the up to 10 ms the hands land off the grid and the
    // few ms the level windows take.
    const double frameMs = faces[1].ms - faces[0].ms + 12;
    const std::vector<float> heard = driver.heard(faces.front().ms, faces.back().ms);
    const double beatMs = 60000.0 / app().loopPlayer.velocidadactualhome;
    const auto strokes = testing::heardOnsets(heard, faces.front().ms, 2, 0.06f, beatMs / 4);
    const auto accents = testing::heardOnsets(heard, faces.front().ms, 2, 0.6f, beatMs / 3);
    ASSERT_GE(strokes.size(), 8u) << what;
    std::vector<double> changes;
    int newCounts = 0;
    for (std::size_t i = 1; i < faces.size(); ++i) {
      if (faces[i].frame == faces[i - 1].frame) continue;
      changes.push_back(faces[i].ms);
      // A second drawing of the same count is not a new count.
      if (faces[i].count == faces[i - 1].count && faces[i].count != "·") continue;
      ++newCounts;
      EXPECT_LE(nearest(strokes, faces[i].ms), frameMs)
          << what << ": face " << faces[i].frame << " at " << faces[i].ms << " ms, no stroke heard";
    }
    EXPECT_GE(newCounts, 8) << what;
    // The first count shows from the start, so its stroke changes no face.
    for (double accent : accents) {
      if (changes.empty() || accent < changes.front() - frameMs) continue;
      EXPECT_LE(nearest(changes, accent), frameMs) << what << ": accent at " << accent << " ms between two faces";
      const auto shown = std::find_if(faces.begin(), faces.end(), [&](const Face& f) { return f.ms >= accent + frameMs; });
      if (shown == faces.end()) continue;
      EXPECT_TRUE(palo.accented.contains(shown->count)) << what << ": accent at " << accent << " ms shows " << shown->count;
    }
  }

  plat::TestDriver driver{[](plat::Platform& p) { return std::make_unique<AppRoot>(p); }};
};

// Plays the palo, at the knob's tempo or after a tap at `trackShare` of the
// fader's track, and follows its clock over three loops.
void expectClockInStep(const Palo& palo, std::optional<double> trackShare = {}) {
  SCOPED_TRACE(palo.entry);
  Player player;
  player.play(palo);
  if (trackShare) {
    player.driver.runMs(1500);
    const int before = player.app().loopPlayer.velocidadactualhome;
    player.changeTempo(*trackShare);
    ASSERT_NE(player.app().loopPlayer.velocidadactualhome, before);
  }
  const auto faces = player.watch(palo.clock(player.app()), 3);
  if (trackShare) {
    EXPECT_NE(player.app().loopPlayer._playbackSpeed, 1.0);
  }
  player.expectInStep(faces, palo);
}

TEST(ClockSync, EachClockShowsEveryCountAsItsStrokeIsHeard) {
  const Palo palos[] = {
      {"botonsolea", false, clock12, {"3", "6", "8", "10", "12"}},
      {"botonalegrias", false, clock12, {"3", "6", "8", "10", "12"}},
      {"botonfandangos", false, clock12, {"3", "6", "9", "12"}},
      {"botonbuleriasalgolpe", true, clock12, {"3", "6", "8", "10", "12"}},
      // Two bars of four, each opening on its accent.
      {"botontientos", false, clock4, {"1"}},
      {"botontangos", false, clock4, {"1"}},
      // Every accent opens one of the five counts.
      {"botonseguiriya", false, clock5, {"1", "2", "3", "4", "5"}},
      {"botonsevillanas", false, clock3, {"1"}},
  };
  for (const Palo& palo : palos) expectClockInStep(palo);
}

TEST(ClockSync, StaysInStepAtAnotherTempo) {
  expectClockInStep({"botonalegrias", false, clock12, {"3", "6", "8", "10", "12"}}, 0.15);
  expectClockInStep({"botonsevillanas", false, clock3, {"1"}}, 0.15);
}

}  // namespace
}  // namespace velzora
