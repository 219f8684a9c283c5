/*
 * Covers starting and stopping the loop and the beat clock that can stand over the player. Play
 * swaps its button for stop at once but sounds after a delay, so the tests measure windows of
 * silence and sound on the driver's clock. The clock is picked from the current loop code and
 * keeps the device awake while it is up. Stopping the loop and showing the clock are independent,
 * and a clock can be called up even over the palo list.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "compas_test_app.h"

namespace velzora {
namespace {

using compas_testing::CompasApp;

// The two windows bracket the delay: nothing in the first 400 ms, then sound somewhere in the
// following 1000. The buttons are checked before any of that time passes, because they must not
// wait for the sound.
TEST(PlayStop, PlayStartsAfterTheDelayAndStopSilences) {
  CompasApp t;
  AppRoot& app = t.app();
  t.driver.tap("botonalegrias");
  t.driver.tap("movieplay/botonplay");
  EXPECT_TRUE(app.compasPlayer.moviestop->visible());
  EXPECT_FALSE(app.compasPlayer.movieplay->visible());
  EXPECT_TRUE(t.silentFor(400));
  EXPECT_TRUE(t.soundsFor(1000));

  t.driver.tap("moviestop/botonstop");
  EXPECT_TRUE(app.compasPlayer.movieplay->visible());
  EXPECT_FALSE(app.compasPlayer.moviestop->visible());
  t.driver.runMs(20);  // what the sound card had queued
  EXPECT_TRUE(t.silentFor(2000));
}

// Stop comes 200 ms after play, inside the 400 ms known to be silent, so the loop hasn't begun.
// The 3000 ms window is long enough for a start that was not withdrawn to be heard.
TEST(PlayStop, StopWithinTheStartDelayWithdrawsTheStart) {
  CompasApp t;
  t.driver.tap("botonfandangos");
  t.driver.tap("movieplay/botonplay");
  t.driver.runMs(200);
  t.driver.tap("moviestop/botonstop");
  EXPECT_TRUE(t.silentFor(3000));
}

TEST(PlayStop, PlayAgainRestartsFromANewChannel) {
  CompasApp t;
  AppRoot& app = t.app();
  t.driver.tap("botonsevillanas");
  t.driver.tap("movieplay/botonplay");
  t.driver.runMs(800);
  // Kept from the first run so that the second start can be told from a mere continuation of the
  // old channel.
  auto first = app.danceList.canal[1];
  t.driver.tap("moviestop/botonstop");
  t.driver.tap("movieplay/botonplay");
  t.driver.runMs(800);
  EXPECT_NE(app.danceList.canal[1], first);
  EXPECT_TRUE(t.soundsFor(300));
}

// The Bulerías submenu and the clocks wait parked at x 1000, where a click in
// the side bar of a wide window used to find them.
TEST(PlayStop, TapsBeyondTheStageEdgesLeaveThePlayingPaloAlone) {
  CompasApp t;
  AppRoot& app = t.app();
  t.driver.tap("botonalegrias");
  t.driver.tap("movieplay/botonplay");
  t.driver.runMs(800);
  // Three points lie right of the stage, one left of it and one below; none may change the code,
  // the buttons or the sound.
  for (plat::Point off : {plat::Point{1100, 232}, plat::Point{1100, 312}, plat::Point{1100, 470},
                          plat::Point{-200, 600}, plat::Point{320, 1600}})
    t.driver.tapAt(off);
  EXPECT_EQ(number(app.loopPlayer.palo), 1);
  EXPECT_TRUE(app.compasPlayer.moviestop->visible());
  EXPECT_FALSE(app.compasPlayer.movieplay->visible());
  EXPECT_TRUE(t.soundsFor(500));
}

// palo holds a loop code, which may be a pattern's, such as 213, and not just one of the list's
// own.
struct ClockCase {
  int palo;
  std::string clock;  // empty: none is called up
};

void PrintTo(const ClockCase& c, std::ostream* os) { *os << "palo " << c.palo; }

class ClockChoiceTest : public ::testing::TestWithParam<ClockCase> {};

// The code is written straight into the player, so pattern codes can be tried without opening
// their panels.
TEST_P(ClockChoiceTest, TheClockEntryCallsUpThePalosClock) {
  const ClockCase& c = GetParam();
  CompasApp t;
  AppRoot& app = t.app();
  app.loopPlayer.palo = LoopCode{c.palo};
  t.driver.tap("botonmenu");
  t.driver.runFrames(10);
  t.driver.press("BotonReloj");
  // 2 means called up and 1 put away. Codes 20 and 1000 have no clock, yet they too set 2 and keep
  // the device awake.
  EXPECT_EQ(app.compasPlayer.reloj, 2);
  EXPECT_TRUE(t.driver.platform().device.keepAwake());
  EXPECT_FALSE(app.compasSideMenu.menusube);
  EXPECT_EQ(app.compasSideMenu.botonquitarmenu->x(), -500);
  // The casts give the braced list a single element type, without which the range loop would not
  // compile.
  for (plat::Clip* clock : {static_cast<plat::Clip*>(app.compasPlayer.Relojitode12), static_cast<plat::Clip*>(app.compasPlayer.Relojitode3),
                            static_cast<plat::Clip*>(app.compasPlayer.Relojitode4), static_cast<plat::Clip*>(app.compasPlayer.Relojitode5)}) {
    // An empty name matches none of the four, so all of them must then stay parked at x 1000.
    const bool called = clock->name() == c.clock;
    EXPECT_EQ(clock->x(), called ? 240 : 1000) << clock->name();
    if (called) {
      EXPECT_EQ(clock->y(), 430);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ByLoopCode, ClockChoiceTest,
                         ::testing::Values(ClockCase{0, "Relojitode12"}, ClockCase{1, "Relojitode12"},
                                           ClockCase{4, "Relojitode12"}, ClockCase{14, "Relojitode12"},
                                           ClockCase{213, "Relojitode12"}, ClockCase{235, "Relojitode12"},
                                           ClockCase{6, "Relojitode4"}, ClockCase{11, "Relojitode4"},
                                           ClockCase{95, "Relojitode4"}, ClockCase{5, "Relojitode5"},
                                           ClockCase{53, "Relojitode5"}, ClockCase{7, "Relojitode3"},
                                           ClockCase{71, "Relojitode3"}, ClockCase{20, ""}, ClockCase{1000, ""}),
                         [](const ::testing::TestParamInfo<ClockCase>& param) {
                           return "code" + std::to_string(param.param.palo);
                         });

// mostrarreloj toggles: the first call shows the clock, the second parks it and lets the screen
// sleep. The third shows it again so that a tap on the clock itself can be tried as the other way
// to close it.
TEST(BeatClock, ASecondPressOrATapOnTheClockHidesItAndLetsTheScreenSleep) {
  CompasApp t;
  AppRoot& app = t.app();
  t.driver.tap("botonsolea");
  app.compasPlayer.mostrarreloj();
  ASSERT_EQ(app.compasPlayer.Relojitode12->x(), 240);
  app.compasPlayer.mostrarreloj();
  EXPECT_EQ(app.compasPlayer.reloj, 1);
  EXPECT_EQ(app.compasPlayer.Relojitode12->x(), 1000);
  EXPECT_FALSE(t.driver.platform().device.keepAwake());

  app.compasPlayer.mostrarreloj();
  t.driver.tap("Relojitode12/botonreloj");
  EXPECT_EQ(app.compasPlayer.reloj, 1);
  EXPECT_EQ(app.compasPlayer.Relojitode12->x(), 1000);
  EXPECT_FALSE(t.driver.platform().device.keepAwake());
}

// Stop must leave the clock at x 240 and the screen awake; putting the clock away is a separate
// step.
TEST(BeatClock, StopLeavesTheClockInPlace) {
  CompasApp t;
  AppRoot& app = t.app();
  t.driver.tap("botonseguiriya");
  t.driver.tap("movieplay/botonplay");
  app.compasPlayer.mostrarreloj();
  t.driver.runMs(1500);
  t.driver.tap("moviestop/botonstop");
  EXPECT_EQ(app.compasPlayer.reloj, 2);
  EXPECT_EQ(app.compasPlayer.Relojitode5->x(), 240);
  EXPECT_TRUE(t.driver.platform().device.keepAwake());
}

// Going back to the list keeps code 8, so Rumba's clock in 4 comes up although no palo is loaded
// on screen.
TEST(BeatClock, OnThePaloListShowsTheLastPalosClock) {
  CompasApp t;
  AppRoot& app = t.app();
  t.driver.tap("botonrumba");
  t.driver.tap("BotonPalo");
  app.compasPlayer.mostrarreloj();
  EXPECT_EQ(app.compasPlayer.Relojitode4->x(), 240);
}

}  // namespace
}  // namespace velzora
