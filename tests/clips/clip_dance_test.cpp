/*
 * Follows clips from the start-up catalogue to the sounds a dance of twenty slots ends up with.
 * One table gives each slot's clip and play count along with the file, asset and lengths expected
 * at tempo 3 without guitar. The online and offline tests fill the same dance from it and compare
 * each slot, and the last test replays the dance to count cancelled downloads. Slots count from 1
 * and the table from 0, so slot n is checked against entry n - 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clip_test_app.h"

namespace velzora {
namespace {

using clips_testing::ClipApp;
using clips_testing::kAudioHost;

std::string fileUrl(const std::string& file) { return std::string(kAudioHost) + "/MP3/" + file + ".mp3"; }

TEST(ClipDance, StartUpBuildsTheCatalogueInTwoStepsAndFetchesNothing) {
  auto assets = std::make_shared<clips_testing::NamedToneAssets>();
  plat::TestDriver driver([](plat::Platform& p) { return std::make_unique<AppRoot>(p); }, clips_testing::clipSettings(),
                          assets);
  driver.start();
  // The frame count matters: it stops after the first step and before the second, which the next
  // 10 frames bring, adding 175 entries to the 152.
  driver.runFrames(58);
  AppRoot& app = driver.appAs<AppRoot>();
  EXPECT_EQ(app.clipCatalogue.catalogue.size(), 152u);
  EXPECT_TRUE(app.clipCatalogue.catalogue.contains("urlespera"));
  EXPECT_FALSE(app.clipCatalogue.catalogue.contains("urlsoca0060"));
  driver.runFrames(10);
  EXPECT_EQ(app.clipCatalogue.catalogue.size(), 327u);

  driver.restart();
  driver.runFrames(120);
  // Checked after the restart and 120 more frames, so a full catalogue alone must cause no
  // request.
  EXPECT_TRUE(driver.host().streams.requests().empty());
  const AppRoot& again = driver.appAs<AppRoot>();
  EXPECT_EQ(again.clipCatalogue.catalogue.at("urlalca03160no"), fileUrl("160ca03no"));
  EXPECT_EQ(again.clipCatalogue.catalogue.at("urlsoesco100ra"), fileUrl("soesco100ra"));
  // This clip has no separate take without guitar: both keys lead to the same address, and the
  // dance table below expects soca2380 for it.
  EXPECT_EQ(again.clipCatalogue.catalogue.at("urlsoca2380no"), again.clipCatalogue.catalogue.at("urlsoca2380"));
}

// The two lengths are kept apart because a stream and its embedded twin may differ: sogu26 has
// 4790 and 4815.
struct SlotCase {
  std::string id;
  int plays;
  std::string file;
  std::string asset;
  int streamedMs;
  int embeddedMs;
};

// Tempo level 3, without guitar.
const std::vector<SlotCase> kDance = {
    {"alca00", 1, "alca00no-160", "LDalca00160no", 18000, 18000},
    {"alca04", 1, "160ca04no", "LDalca04160no", 49500, 49500},
    {"alca11", 1, "alca11160no", "LDalca11160no", 36000, 36000},
    {"alco02", 3, "alco02x03160", "LDalco02x03160", 13500, 13500},
    {"algu04", 2, "algu04x02160", "LDalgu04x02160", 9000, 9000},
    {"algu11", 5, "algu11160", "LDalgu11160", 3000, 3000},
    {"algu00", 1, "algu00", "LDalgu00", 78000, 78000},
    {"alesco040", 1, "alescobilla040", "LDalescobilla040", 35920, 35920},
    {"espera", 1, "espera", "espera", 1000, 1000},
    {"soca00", 1, "soca0080no", "LDsoca0080no", 27000, 27000},
    {"soca23", 1, "soca2380", "LDsoca2380", 19639, 19639},
    {"soca14", 0, "soca1480no", "LDsoca1480no", 33568, 33568},
    {"sogu26", 1, "sogu2680", "LDsogu2680", 4790, 4815},
    {"soco05", 1, "soco0580", "LDsoco0580", 3580, 3580},
    {"soesco40pu", 1, "soesco40pu", "LDsoesco40pu", 18000, 18000},
    {"soesco240ra", 1, "soesco240ra", "LDsoesco240ra", 3000, 3000},
    {"algu04x04", 1, "algu04x04160", "LDalgu04x04160", 18000, 18000},
    {"alco05x04", 1, "alco05x04160", "LDalco05x04160", 12000, 12000},
    {"sogu01", 1, "sogu0180", "LDsogu0180", 27000, 27000},
    {"alesco240", 1, "alescobilla240", "LDalescobilla240", 5995, 5995},
};

// Only fills slots and sets the tempo and guitar; nothing resolves to a sound until the test calls
// acomodaraudios, so isOnline can still be set in between. The loop needs exactly the twenty
// entries of kDance.
void fillDance(ClipApp& t) {
  for (int slot = 1; slot <= 20; ++slot)
    t.fill(slot, kDance[std::size_t(slot - 1)].id, kDance[std::size_t(slot - 1)].plays);
  t.app().clipCatalogue.tempo = 3;
  t.app().clipCatalogue.guitar = 0;
}

TEST(ClipDance, OnlineEverySlotStartsItsOwnDownload) {
  ClipApp t;
  AppRoot& app = t.app();
  fillDance(t);
  app.shell.isOnline = true;
  app.danceList.acomodaraudios();
  std::vector<std::string> expected;
  for (const SlotCase& c : kDance) expected.push_back(fileUrl(c.file));
  // Compares order as well as content: one request per slot, from slot 1 up. Slot 12, with 0
  // plays, is requested too.
  EXPECT_EQ(t.requests(), expected);
  for (int slot = 1; slot <= 20; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(t.sourceOf(slot), fileUrl(kDance[std::size_t(slot - 1)].file));
    EXPECT_EQ(app.danceList.cambiodeaudio[std::size_t(slot)], kDance[std::size_t(slot - 1)].streamedMs);
  }
}

TEST(ClipDance, OfflineEverySlotTakesItsEmbeddedTwinAndNothingIsFetched) {
  ClipApp t;
  AppRoot& app = t.app();
  fillDance(t);
  // isOnline is left as the app starts, which is offline.
  app.danceList.acomodaraudios();
  EXPECT_TRUE(t.requests().empty());
  for (int slot = 1; slot <= 20; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(t.sourceOf(slot), kDance[std::size_t(slot - 1)].asset);
    EXPECT_EQ(app.danceList.cambiodeaudio[std::size_t(slot)], kDance[std::size_t(slot - 1)].embeddedMs);
  }
}

TEST(ClipDance, PlayingAgainCancelsTheEarlierDownloadsAndTheirLateEvents) {
  ClipApp t;
  AppRoot& app = t.app();
  fillDance(t);
  app.shell.isOnline = true;
  app.danceList.acomodaraudios();
  // Holding the pointer keeps the first sound alive, so the later comparison cannot meet a new
  // sound at the same address. The cast gives null if the slot is not streamed.
  auto first = std::dynamic_pointer_cast<plat::StreamedSound>(app.danceList._mp3_[1]);
  ASSERT_TRUE(first);
  bool lateEvent = false;
  first->onOpen([&] { lateEvent = true; });
  first->onError([&](const std::string&) { lateEvent = true; });

  for (int play = 0; play < 3; ++play) app.danceList.acomodaraudios();
  // Four plays of 20 slots make 80 requests; each of the three replays cancels the 20 before it,
  // which leaves 60 cancelled and 20 loading.
  EXPECT_EQ(t.requests().size(), 80u);
  EXPECT_EQ(t.driver.host().streams.cancelledLoads(), 60u);
  EXPECT_EQ(t.driver.host().streams.activeLoads(), 20u);
  EXPECT_NE(app.danceList._mp3_[1], first);
  // Gives events of the cancelled loads time to arrive, if there were any.
  t.driver.runMs(500);
  EXPECT_FALSE(lateEvent);

  // A dance's stop may cancel what is still loading, too.
  app.clipCatalogue.cancelClipDownloads();
  EXPECT_EQ(t.driver.host().streams.activeLoads(), 0u);
}

}  // namespace
}  // namespace velzora
