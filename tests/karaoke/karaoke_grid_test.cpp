// The lyric wipe follows the cante channel's position on the beat grid, one
// frame at a time: beat number, red masks, compás strip, line and scroll.

#include <gtest/gtest.h>

#include <optional>

#include "karaoke/beat_grid.h"
#include "karaoke_test_app.h"

namespace velzora {
namespace {

using namespace karaoke_testing;

constexpr double kAl = 461;
constexpr double kSo = 857;
constexpr double kUnset = -777;  // a first-mask y no frame would write

struct GridCase {
  TablaoPalo palo;
  double position;
  double yBefore;
  int beat;
  std::optional<double> firstMaskY;  // unset: the mask keeps its y
  double yAfter;
  bool ends = false;
};

const GridCase kCases[] = {
    {kAlegrias, 0, 160, 0, {}, 160},
    {kSolea, 0.5 * kSo, 160, 0, {}, 160},
    {kAlegrias, kAl, 160, 0, {}, 160},              // exactly on a bound: no window
    {kAlegrias, 7 * kAl, 150, 0, {}, 150},
    {kAlegrias, 1.5 * kAl, 160, 0, 160, 160},        // second lead-in beat: the first line
    {kSolea, 1.5 * kSo, 160, 0, 160, 160},
    {kAlegrias, 2.5 * kAl, 160, 1, {}, 160},         // beat 1 of compás 1 sets no y
    {kSolea, 2.5 * kSo, 160, 1, {}, 160},
    {kAlegrias, 13.5 * kAl, 160, 12, {}, 158},       // beat 12 scrolls, 2 px a frame
    {kSolea, 13.5 * kSo, 140, 12, {}, 138},
    {kAlegrias, 14.5 * kAl, 132, 1, 182, 132},       // compás 2: L[2] + yagregado - 160
    {kSolea, 14.5 * kSo, 132, 1, 182, 132},
    {kAlegrias, 121.5 * kAl, 100, 12, {}, 100},      // compás 10's beat 12 does not scroll
    {kAlegrias, 122.5 * kAl, 100, 1, 670 + 100 - 160, 100},
    {kAlegrias, 132.5 * kAl, 100, 11, {}, 100},
    {kAlegrias, 133 * kAl, 100, 0, {}, 100},
    {kSolea, 97.5 * kSo, 100, 12, {}, 98},
    {kSolea, 98.5 * kSo, 100, 1, 570 + 100 - 160, 100},
    {kSolea, 109.5 * kSo, 100, 12, {}, 98},
    {kSolea, 110 * kSo, 100, 0, {}, 100},
    // A hair either side of a multiple of B.
    {kAlegrias, 3 * kAl - 1e-9, 160, 1, {}, 160},
    {kAlegrias, 3 * kAl + 1e-9, 160, 2, {}, 160},
    {kAlegrias, 14 * kAl - 1e-9, 160, 12, {}, 158},
    {kAlegrias, 14 * kAl + 1e-9, 160, 1, 210, 160},
    {kSolea, 110 * kSo - 1e-9, 160, 12, {}, 158},
    {kSolea, 26 * kSo + 1e-9, 160, 1, 260, 160},
    {kSolea, 2 * kSo - 1e-9, 160, 0, 160, 160},
    // Past the end: the song ends, the frame shows 12 and the rest.
    {kAlegrias, 133 * kAl + 1e-9, 40, 12, 3000, 160, true},
    {kSolea, 110 * kSo + 0.5, 40, 12, 3000, 160, true},
};

TEST(KaraokeGrid, EachPositionGivesItsBeatMasksStripAndScroll) {
  KaraokeApp solea(kSolea), alegrias(kAlegrias);
  for (const GridCase& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "palo " << number(c.palo) << " at " << c.position << " ms");
    KaraokeApp& t = c.palo == kSolea ? solea : alegrias;
    KaraokePlayer& player = t.player();
    player.MascaraLetraKaraoke[1]->setY(kUnset);
    player.playkaraoke->setVisible(false);
    player.yagregado = c.yBefore;
    t.placeCante(c.position);
    t.driver.runFrames(1);

    EXPECT_EQ(player.tiempokaraoke->text(), std::to_string(c.beat));
    for (int n = 1; n <= player.songs(); ++n) {
      EXPECT_EQ(player.MascaraLetraKaraoke[std::size_t(n)]->x(), karaoke::kSheetLeft + (c.beat - 1) * karaoke::kBeatCell);
      EXPECT_EQ(player.MascaraLetraKaraoke[std::size_t(n)]->y(), c.firstMaskY.value_or(kUnset));
      EXPECT_EQ(player.letraenblancokaraoke[std::size_t(n)]->y(), c.yAfter);
      EXPECT_EQ(player.letraenrojokaraoke[std::size_t(n)]->y(), c.yAfter);
    }
    EXPECT_EQ(player.MascaraCompasKaraoke->x(), (c.beat - 1) * 38.0);
    EXPECT_EQ(player.yagregado, c.yAfter);
    EXPECT_EQ(player.acordes->y(), c.yAfter - 26);
    EXPECT_EQ(player.playkaraoke->visible(), c.ends);
  }
}

// A frame's picture is seen a display lag after it is made (none headless):
// while the cante plays the wipe shows the beat heard by then, but the song
// ends only once its end is heard.
TEST(KaraokeGrid, TheWipeShowsTheBeatHeardWhenThePictureIsSeen) {
  struct LagCase {
    double lagMs;
    double position;
    bool playing;
    int beat;
    bool ends;
  };
  const LagCase cases[] = {
      {0, 2.9 * kAl, true, 1, false},
      {0.2 * kAl, 2.9 * kAl, true, 2, false},
      {0.2 * kAl, 2.9 * kAl, false, 1, false},
      {0.2 * kAl, 132.9 * kAl, true, 11, false},  // the end seen, not yet heard
      {0.2 * kAl, 133.1 * kAl, true, 12, true},
  };
  KaraokeApp t(kAlegrias);
  KaraokePlayer& player = t.player();
  for (const LagCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "lag " << c.lagMs << " at " << c.position << " ms");
    t.driver.platform().stage.setDisplayLagMs(c.lagMs);
    player.playkaraoke->setVisible(false);
    t.placeCante(c.position)->stopped = !c.playing;
    t.driver.runFrames(1);
    EXPECT_EQ(player.tiempokaraoke->text(), std::to_string(c.beat));
    EXPECT_EQ(player.playkaraoke->visible(), c.ends);
  }
}

TEST(KaraokeGrid, ArithmeticWindowsMatchTheStrictTestOfEveryWindow) {
  for (const auto& [beatMs, endBeat] : {std::pair{kAl, 133}, std::pair{kSo, 110}})
    for (int k = 0; k <= endBeat; ++k)
      for (double offset : {-1e-7, 0.0, 1e-7, 0.5}) {
        const double p = k * beatMs + offset * beatMs;
        int expected = -1;  // no window
        for (int w = 1; w < endBeat; ++w)
          if (w * beatMs < p && p < (w + 1) * beatMs) expected = w;
        const karaoke::GridStep step = karaoke::placeOnGrid(p, beatMs, endBeat, 160, 1000.0 / 30);
        SCOPED_TRACE(::testing::Message() << "B " << beatMs << " p " << p);
        if (p > endBeat * beatMs) {
          EXPECT_TRUE(step.ends);
        } else if (expected < 2) {
          EXPECT_EQ(step.beat, 0);
          EXPECT_EQ(step.firstMaskY.has_value(), expected == 1);
        } else {
          EXPECT_EQ(step.beat, (expected - 2) % 12 + 1);
        }
      }
}

TEST(KaraokeGrid, AStoppedChannelInAScrollingBeatKeepsLoweringTheSheetsUntilAReset) {
  KaraokeApp t(kSolea);
  KaraokePlayer& player = t.player();
  t.placeCante(13.5 * kSo);
  t.driver.runFrames(100);
  EXPECT_EQ(player.yagregado, 160 - 200);
  player.setVisible(false);
  t.driver.runFrames(10);
  EXPECT_EQ(player.yagregado, 160 - 220) << "hidden, it goes on";
  player.acomodarkaraoke();
  t.driver.runFrames(3);
  EXPECT_EQ(player.yagregado, 160);
  EXPECT_EQ(player.letraenblancokaraoke[1]->y(), 160);
  EXPECT_EQ(player.acordes->y(), 134);
}

// The sheets rise 60 px a second through a scrolling beat 12, at any frame
// rate: at 60 frames a second they move 1 px a frame, not 2.
TEST(KaraokeGrid, TheSheetsScrollSixtyPixelsASecondAtAnyFrameRate) {
  for (const double fps : {24.0, 30.0, 60.0}) {
    SCOPED_TRACE(fps);
    KaraokeApp t(kSolea, nullptr, fps);
    KaraokePlayer& player = t.player();
    t.placeCante(13.5 * kSo);
    t.driver.runFrames(1);
    const double from = player.yagregado;
    t.driver.runMs(1000);
    EXPECT_NEAR(from - player.yagregado, 60, 60 / fps + 1e-9);
    EXPECT_NEAR(player.letraenblancokaraoke[1]->y(), player.yagregado, 1e-9);
  }
}

TEST(KaraokeGrid, EndOfASongResetsOnceThenPrimesTheCanteFromItsStem) {
  KaraokeApp t(kAlegrias);
  KaraokePlayer& player = t.player();
  t.openKaraoke();
  t.chooseSong(1);
  t.press("botonplay");
  const auto palmas = t.app().karaoke.canalpalmas;
  const auto cante = t.placeCante(133 * kAl + 0.25);
  t.driver.runFrames(1);

  EXPECT_FALSE(palmas->playing()) << "the reset stopped all sound";
  EXPECT_TRUE(player.playkaraoke->visible());
  EXPECT_FALSE(player.karaokecompasrojo->visible());
  EXPECT_NE(player.canteChannel(), cante) << "primed anew";
  EXPECT_EQ(t.assets->nameOf(*t.app().danceList._mp3_[2]), "LDalka01ca");
  const auto primed = player.canteChannel();
  t.driver.runMs(5);
  EXPECT_FALSE(primed->playing()) << "stopped by its 1 ms timer";
  EXPECT_LT(primed->positionMs(), kAl);
  t.driver.runFrames(1);
  EXPECT_EQ(player.tiempokaraoke->text(), "0");
  EXPECT_EQ(player.MascaraLetraKaraoke[1]->y(), 3000);

  t.press("botonplay");
  EXPECT_FALSE(player.playkaraoke->visible()) << "a press plays the song again";
  EXPECT_TRUE(player.canteChannel()->playing());
}

}  // namespace
}  // namespace velzora
