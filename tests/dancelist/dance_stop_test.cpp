/*
 * Calls finreproduccion, the stop of the dance, directly and checks what it resets, what it leaves
 * alone and what it finishes later. Each test builds its own app, puts the list into a chosen
 * state and reads the result from the app's fields and from the driver's record of stream requests
 * and cancelled loads. The stop works in two stages: most of the state changes within the call,
 * while the channels fall silent and silenciar clears only as the driver's time runs on. Checks on
 * the second stage therefore need a runMs after the call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dance_test_app.h"
#include "platform/wav_codec.h"

namespace velzora {
namespace {

using dance_testing::DanceApp;
using dance_testing::fileUrl;

// The controls that must be visible when no dance plays. The test hides them all before the stop,
// so each one found visible was brought back by it.
std::vector<plat::DisplayObject*> idleControls(AppRoot& app) {
  return {app.danceList.Iconoplaylistado,
          app.clipCatalogue.botonspeed,
          app.clipCatalogue.botonguitarra,
          app.danceList.botondeletelistado,
          app.danceList.botonsavelistado,
          app.danceList.iconodelete,
          app.danceList.FolderImage,
          app.danceList.iconodisquito,
          app.danceList.iconomenu};
}

TEST(DanceStop, LeavesTheListIdleWithPrimedChannelsAndHoldsTheFaderFor50Ms) {
  DanceApp t;
  AppRoot& app = t.app();
  t.add("soca01", "Cante");
  t.add("sogu01", "Falseta");
  app.danceList.cambiadodelistado = 7;
  // State is set here that an idle list would not have, so that each reset shows as a change and
  // cannot pass by default.
  app.danceList.done.fill(true);
  app.danceList.sonando[2] = true;
  app.danceList.repeticioneshechas[1] = 4;
  app.danceList.listadobailedesplegado = true;
  for (plat::DisplayObject* control : idleControls(app)) control->setVisible(false);
  app.styleBrowser.probando2->setX(350);
  app.danceList.listadobailes->setY(85);
  app.danceList.listadobailes->setWidth(715);
  // Counted just before the stop, so that requests made during start-up and the adds are left out.
  const std::size_t requestsBefore = t.driver.host().streams.requests().size();

  app.danceList.finreproduccion();
  const double stoppedAt = t.driver.nowMs();

  for (int slot = 1; slot <= 20; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_FALSE(app.danceList.done[std::size_t(slot)]);
    EXPECT_FALSE(app.danceList.sonando[std::size_t(slot)]);
    EXPECT_EQ(app.danceList.repeticioneshechas[std::size_t(slot)], 1);
    // After the stop each slot's channel is a muted placeholder, not null, so code that reads a
    // channel's position or volume still finds one.
    EXPECT_EQ(app.danceList.canal[std::size_t(slot)]->volumeTransform().volume, 0);
  }
  EXPECT_FALSE(app.danceList.listadobailedesplegado);
  EXPECT_TRUE(app.danceList.listadobailes->visible());
  // Back from the unfolded place set above (y 85, width 715) to the collapsed one.
  EXPECT_EQ(plat::Rect(app.danceList.listadobailes->x(), app.danceList.listadobailes->y(),
                       app.danceList.listadobailes->width(), app.danceList.listadobailes->height()),
            plat::Rect(76, 633, 550, 837));
  EXPECT_EQ(app.styleBrowser.probando2->x(), 5000);
  EXPECT_EQ(app.danceList.volumeAdjust.volume, 0);
  for (plat::DisplayObject* control : idleControls(app)) EXPECT_TRUE(control->visible()) << control->name();
  // The compás player's menu opener is not brought into the dance builder.
  EXPECT_FALSE(app.compasSideMenu.botonmenu->visible());
  // The pause clip is requested, offline too, and nothing else.
  const auto& requests = t.driver.host().streams.requests();
  ASSERT_EQ(requests.size(), requestsBefore + 1);
  EXPECT_EQ(requests.back(), fileUrl("espera"));
  // Clips, labels, plays wanted and the cursor stay.
  EXPECT_EQ(app.danceList.audioinfo[2], "sogu01");
  EXPECT_EQ(app.danceList.textodescriptivo[1], "Cante");
  EXPECT_EQ(app.danceList.cambiadodelistado, 7);

  EXPECT_TRUE(app.danceList.silenciar);
  // The checks at 45 and 55 ms enclose the 50 ms hold from both sides.
  t.driver.runMs(45);
  EXPECT_TRUE(app.danceList.silenciar);
  t.driver.runMs(10);
  EXPECT_FALSE(app.danceList.silenciar);
  EXPECT_GE(t.driver.nowMs() - stoppedAt, 50);
  for (int slot = 1; slot <= 20; ++slot) {
    EXPECT_FALSE(app.danceList.canal[std::size_t(slot)]->playing());
    // The placeholders were halted by their own timers before reaching 25 ms.
    EXPECT_LT(app.danceList.canal[std::size_t(slot)]->positionMs(), 25);
  }
}

TEST(DanceStop, EachPlaceholderTimerStopsItsOwnChannelOnly) {
  DanceApp t;
  AppRoot& app = t.app();
  auto sound = app.platform.audio.asset("LDsoca0060");
  app.danceList.finreproduccion();
  auto real = sound->play();
  // Slot 3's placeholder timer is still pending at this point. It must stop the channel it was
  // made for, not whatever the slot holds when it fires, or a dance started right after a stop
  // would be cut off.
  app.danceList.canal[3] = real;  // a start within the same step
  t.driver.runMs(20);
  EXPECT_TRUE(real->playing());
  EXPECT_GT(real->positionMs(), 0);
}

TEST(DanceStop, TwoStopsThirtyMsApartEndTheHoldFiftyMsAfterTheFirst) {
  DanceApp t;
  AppRoot& app = t.app();
  app.danceList.finreproduccion();
  t.driver.runMs(30);
  app.danceList.finreproduccion();
  // This is 55 ms after the first stop but only 25 ms after the second, so the second stop does
  // not prolong the hold.
  t.driver.runMs(25);
  EXPECT_FALSE(app.danceList.silenciar);
}

TEST(DanceStop, CancelsTheDancesDownloadsButNotAKaraokeStem) {
  DanceApp t;
  AppRoot& app = t.app();
  t.add("soca01");
  t.add("sogu01");
  app.shell.isOnline = true;
  // Run while online, so the slots receive streamed sounds with downloads to cancel; the cast
  // below confirms it for slot 2.
  app.danceList.acomodaraudios();
  auto dance = std::dynamic_pointer_cast<plat::StreamedSound>(app.danceList._mp3_[2]);
  ASSERT_TRUE(dance);
  // A karaoke song put its cante stem into slot 3's field.
  const std::string stemUrl = fileUrl("soka01ca");
  // At 4096 bytes every 50 ms this file takes far longer than the test, so the stem is still
  // loading when the stop comes.
  t.driver.scriptStream(stemUrl, {.body = plat::encodeWav(std::vector<float>(441000, 0.1f)), .stepMs = 50, .chunkBytes = 4096});
  auto stem = app.platform.audio.stream(stemUrl);
  app.danceList._mp3_[3] = stem;
  const std::size_t cancelledBefore = t.driver.host().streams.cancelledLoads();

  app.danceList.finreproduccion();
  // Exactly the loads of slots 1 and 2. The stem sits in the same array, so the stop must tell the
  // dance's own streams from others.
  EXPECT_EQ(t.driver.host().streams.cancelledLoads(), cancelledBefore + 2);
  // No time passes between requesting the stem and the stop, so the bytes counted below arrived
  // after it.
  t.driver.runMs(200);
  EXPECT_GT(stem->bytesLoaded(), 0u) << "the stem goes on loading";
}

}  // namespace
}  // namespace velzora
