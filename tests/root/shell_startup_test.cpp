/*
 * Start-up is driven a counted number of frames at a time, and the app's fields are read around
 * the frames where groups of them change: 1, 21, 44, 72 and then the main screen. Frame counts
 * within a launch add up, because runFrames goes on from where the previous call stopped. The main
 * screen is reached by two routes, directly after the count on a later launch or by dismissing the
 * welcome on a first one. One helper checks both routes, so they have to end in the same state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "shell_test_support.h"

namespace velzora {
namespace {

using testing::appOf;
using testing::makeDriver;

constexpr int kSlots = DanceListState::kSlots;

// The later stages are checked on both sides, one frame before and on the frame itself, so a stage
// that moves by a single frame in either direction fails here.
TEST(ShellStartup, StagesRunOnTheirStepsOnePerFrame) {
  auto driver = makeDriver();
  driver->start();
  AppRoot& app = appOf(*driver);
  // start() alone runs no stage: the step is still 0 and the store is not open until a frame has
  // passed.
  EXPECT_EQ(app.shell.startupStep, 0);
  EXPECT_EQ(app.shell.so, nullptr);

  driver->runFrames(1);
  EXPECT_EQ(app.shell.startupStep, 1);
  // An ASSERT, because the next line dereferences the pointer and a null one would crash the whole
  // test program.
  ASSERT_NE(app.shell.so, nullptr);
  EXPECT_EQ(app.shell.so->name(), "VelzoraData-00013");
  EXPECT_EQ(app.shell.mibailealegrias->name(), "AlegriasData-03");
  EXPECT_EQ(app.shell.mibailesolea->name(), "SoleaData-03");
  EXPECT_EQ(app.shell.version, std::string(driver->platform().device.appVersion()));
  EXPECT_FALSE(app.shell.version.empty());
  for (const auto* channel : {&app.karaoke.canalpalmas, &app.karaoke.canalcante, &app.karaoke.canalguitarra,
                              &app.karaoke.canalcantekaraokesolea})
    EXPECT_NE(*channel, nullptr);
  // Stores open as they are; nothing is written before the launch is counted.
  EXPECT_FALSE(app.shell.so->getNumber("abierto").has_value());

  // 1 + 19 = 20 frames, the last one before the list state is set; the single frame that follows
  // makes 21.
  driver->runFrames(19);
  EXPECT_EQ(number(app.shell.palocantes), 0) << "list state is not set before step 21";
  driver->runFrames(1);
  EXPECT_EQ(number(app.shell.palocantes), 1000);
  EXPECT_EQ(app.danceList.canal[1], nullptr) << "slot 1's channel comes with the player state";

  // 21 + 22 = 43, again one short of the stage, and the next frame makes 44.
  driver->runFrames(22);
  EXPECT_EQ(app.loopPlayer._mp3, nullptr) << "player state is not set before step 44";
  driver->runFrames(1);
  EXPECT_NE(app.loopPlayer._mp3, nullptr);

  // 44 + 27 = 71, so one step is left before the launch is counted and the store must still hold
  // no entry for it.
  driver->runFrames(27);
  EXPECT_EQ(app.shell.startupStep, 71);
  EXPECT_FALSE(app.shell.so->getNumber("abierto").has_value());
  driver->runFrames(1);
  EXPECT_EQ(app.shell.startupStep, 72);
  EXPECT_EQ(app.shell.so->getNumber("abierto"), 1.0);
}

TEST(ShellStartup, ListStateHoldsItsStartValues) {
  auto driver = makeDriver();
  driver->start();
  driver->runFrames(21);
  const AppRoot& app = appOf(*driver);
  EXPECT_FALSE(app.compasPlayer.metronomoactivado);
  EXPECT_TRUE(app.compasPlayer.palosactivados);
  // Acento is read by its numbers 1 to 4, so index 0 is left out of the check.
  for (int n = 1; n <= 4; ++n) EXPECT_FALSE(app.loopPlayer.Acento[std::size_t(n)]) << n;
  EXPECT_EQ(app.compasPlayer.reloj, 1);
  EXPECT_TRUE(app.loopPlayer.PalmasyCajon);
  EXPECT_FALSE(app.loopPlayer.Palmas);
  EXPECT_FALSE(app.loopPlayer.Cajon);
  EXPECT_FALSE(app.loopPlayer.Nudillos);
  EXPECT_EQ(number(app.shell.palocantes), 1000);
  EXPECT_EQ(app.clipCatalogue.tempo, 1);
  EXPECT_EQ(app.clipCatalogue.guitar, 1);
  EXPECT_FALSE(app.danceList.silenciar);
  // Slots are numbered from 1 up to and including kSlots, and index 0 of these arrays is not
  // looked at.
  for (int slot = 1; slot <= kSlots; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(app.danceList.cambiodeaudio[slot], 1000);
    EXPECT_EQ(app.danceList.repetiraudio[slot], 1);
    EXPECT_EQ(app.danceList.repeticioneshechas[slot], 1);
    EXPECT_FALSE(app.danceList.done[slot]);
    EXPECT_EQ(app.danceList.audioinfo[slot], "vacio");
    // Slot 1 has no channel at step 21, since its channel is made with the player state; the test
    // of step 44 checks that one.
    if (slot >= 2) {
      EXPECT_NE(app.danceList.canal[slot], nullptr);
    }
  }
}

TEST(ShellStartup, PlayerStateHoldsItsStartValues) {
  auto driver = makeDriver();
  driver->start();
  // 44 is the first frame count at which these values can be read; at 43 the loop players are
  // still null.
  driver->runFrames(44);
  const AppRoot& app = appOf(*driver);
  for (int slot = 1; slot <= kSlots; ++slot) {
    EXPECT_FALSE(app.danceList.sonando[slot]) << slot;
    EXPECT_EQ(app.danceList.textodescriptivo[slot], "...") << slot;
  }
  EXPECT_FALSE(app.danceList.listadobailedesplegado);
  EXPECT_EQ(app.loopPlayer.velocidadmaxima, 180);
  EXPECT_EQ(app.loopPlayer.velocidadminima, 120);
  // The starting speed lies within the two limits, 120 <= 140 <= 180, and the current speed begins
  // equal to it.
  EXPECT_EQ(app.loopPlayer.velocidadinicial, 140);
  EXPECT_EQ(app.loopPlayer.velocidadactual, 140);
  EXPECT_TRUE(app.loopPlayer.loadedSamples.empty());
  EXPECT_FALSE(app.loopPatterns.loopactivado);
  EXPECT_FALSE(app.compasSideMenu.menusube);
  EXPECT_EQ(number(app.loopPlayer.palo), 1000);
  EXPECT_EQ(app.loopPlayer.velocidadactualhome, 100);
  EXPECT_EQ(app.compasPlayer.tiemporeloj, 1);
  EXPECT_EQ(app.danceList.volumeBooster, plat::VolumeTransform{});
  EXPECT_EQ(app.danceList.volumeBoosterNumeral, 100);
  ASSERT_NE(app.loopPlayer._mp3, nullptr);
  ASSERT_NE(app.styleBrowser._mp3_tablao, nullptr);
  EXPECT_NE(app.loopPlayer._mp3, app.styleBrowser._mp3_tablao) << "two instances of the same loop";
  EXPECT_GT(app.loopPlayer._mp3->lengthMs(), 0);
  EXPECT_NE(app.danceList.canal[1], nullptr);
  EXPECT_EQ(app.danceList.volumeAdjust, plat::VolumeTransform{});
  EXPECT_EQ(app.loopPlayer.BYTES_PER_CALLBACK, 8192);
  EXPECT_EQ(app.loopPlayer._playbackSpeed, 1);
  EXPECT_EQ(app.loopPlayer.comienzo, 0);
}

// The values the stages give hold when the main screen is set up, held on a
// launch message or not; these are the ones nothing rewrites on every frame.
void expectStartValuesAtMainScreen(const AppRoot& app) {
  EXPECT_EQ(number(app.shell.palocantes), 1000);
  EXPECT_EQ(app.clipCatalogue.tempo, 1);
  EXPECT_EQ(app.clipCatalogue.guitar, 1);
  EXPECT_EQ(number(app.loopPlayer.palo), 1000);
  EXPECT_TRUE(app.loopPlayer.PalmasyCajon);
  // One expectation for three flags: it fails as soon as one of them is set beside PalmasyCajon.
  EXPECT_FALSE(app.loopPlayer.Palmas || app.loopPlayer.Cajon || app.loopPlayer.Nudillos);
  EXPECT_FALSE(app.compasPlayer.metronomoactivado);
  EXPECT_EQ(app.compasPlayer.reloj, 1);
  EXPECT_FALSE(app.loopPatterns.loopactivado);
  EXPECT_FALSE(app.compasSideMenu.menusube);
  EXPECT_FALSE(app.danceList.silenciar);
  EXPECT_FALSE(app.danceList.listadobailedesplegado);
  EXPECT_EQ(app.danceList.volumeBoosterNumeral, 100);
  for (int slot = 1; slot <= kSlots; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(app.danceList.audioinfo[slot], "vacio");
    EXPECT_EQ(app.danceList.textodescriptivo[slot], "...");
    EXPECT_EQ(app.danceList.repetiraudio[slot], 1);
    EXPECT_EQ(app.danceList.repeticioneshechas[slot], 1);
    EXPECT_EQ(app.danceList.cambiodeaudio[slot], 1000);
    EXPECT_FALSE(app.danceList.done[slot]);
    EXPECT_FALSE(app.danceList.sonando[slot]);
  }
  // The main screen's own defaults.
  EXPECT_FALSE(app.shell.isOnline);
  EXPECT_NE(app.shell.monitor, nullptr);
  EXPECT_FALSE(app.shell.menusubeVantal);
  EXPECT_EQ(app.karaoke.infokaraoke, "vacio");
  EXPECT_EQ(app.danceList.cambiadodelistado, 1);
  EXPECT_NE(app.danceList._mp3_[1], nullptr);
  // At this point only slot 1 has a sound object, so the loop starts at 2 and expects null in the
  // rest.
  for (int slot = 2; slot <= kSlots; ++slot) EXPECT_EQ(app.danceList._mp3_[slot], nullptr) << slot;
  EXPECT_EQ(app.loopPatterns.velocidadmaximasolocompas, 240);
  EXPECT_EQ(app.loopPatterns.velocidadminimasolocompas, 120);
  EXPECT_EQ(app.loopPatterns.velocidadactualsolocompas, 140);
}

TEST(ShellStartup, MainScreenComesOnTheFrameAfterTheCountWhenNothingHolds) {
  auto driver = makeDriver();
  driver->start();
  // This launch is needed only to get the welcome out of the way; after restart() nothing holds
  // the sequence.
  testing::dismissWelcome(*driver);
  driver->restart();
  // 72 frames take the launch as far as its count. The main screen needs frame 73, so there must
  // be no monitor yet.
  driver->runFrames(72);
  AppRoot& app = appOf(*driver);
  EXPECT_EQ(app.shell.monitor, nullptr) << "no monitor before the main screen";
  driver->runFrames(1);
  EXPECT_EQ(app.shell.startupStep, Shell::kLastStartupStep);
  expectStartValuesAtMainScreen(app);
  // Further frames must not move the step past its last value or begin the sequence again.
  driver->runFrames(30);
  EXPECT_EQ(app.shell.startupStep, Shell::kLastStartupStep) << "the sequence ends on the main screen";
}

TEST(ShellStartup, MainScreenComesWhenTheWelcomeIsDismissed) {
  auto driver = makeDriver();
  driver->start();
  // Far more frames than the 73 an unheld launch needs, so a step still at 72 shows that the
  // welcome is holding the sequence, not that too few frames have run.
  driver->runFrames(200);
  AppRoot& app = appOf(*driver);
  EXPECT_TRUE(app.shell.startupHeld);
  EXPECT_EQ(app.shell.startupStep, 72);
  EXPECT_EQ(app.shell.monitor, nullptr);
  // No runFrames call comes between the press and the checks: dismissing the message has to carry
  // start-up on to its last step without waiting for one.
  driver->press("Mensaje01/botonquitarmensaje01");
  EXPECT_FALSE(app.shell.startupHeld);
  EXPECT_EQ(app.shell.startupStep, Shell::kLastStartupStep);
  expectStartValuesAtMainScreen(app);
}

TEST(ShellStartup, EverySlotIsEmptyWithAnIdleChannelAfterStartUp) {
  auto driver = testing::secondLaunch();
  const AppRoot& app = appOf(*driver);
  // The list points at the app's own shared_ptr members, so karaoke and slot channels can share
  // one loop without taking extra ownership of a channel.
  std::vector<const std::shared_ptr<plat::Channel>*> channels{&app.karaoke.canalpalmas, &app.karaoke.canalcante,
                                                              &app.karaoke.canalguitarra,
                                                              &app.karaoke.canalcantekaraokesolea};
  for (int slot = 1; slot <= kSlots; ++slot) channels.push_back(&app.danceList.canal[slot]);
  for (const auto* channel : channels) {
    // Stops the test at a missing channel, before the two lines below call through it.
    ASSERT_NE(*channel, nullptr);
    EXPECT_FALSE((*channel)->playing());
    EXPECT_EQ((*channel)->positionMs(), 0);
  }
  for (int slot = 1; slot <= kSlots; ++slot) {
    EXPECT_EQ(app.danceList.audioinfo[slot], "vacio") << slot;
    EXPECT_EQ(app.danceList.textodescriptivo[slot], "...") << slot;
    EXPECT_FALSE(app.danceList.done[slot] || app.danceList.sonando[slot]) << slot;
    EXPECT_EQ(app.danceList.repetiraudio[slot], 1) << slot;
  }
}

}  // namespace
}  // namespace velzora
