// A five-slot dance built with the list's own edits and played to its end:
// offline from the embedded clips, online from a web host on loopback, where
// one slot's file is missing and stops the dance with the message.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "dance_test_app.h"
#include "net/fault_host.h"
#include "net/patience.h"
#include "platform/net/curl_stream_loader.h"

namespace velzora {
namespace {

using dance_testing::ClickDance;
using dance_testing::pitchesOf;
using dance_testing::Take;

const std::vector<std::string> kClips{"sogu21", "soco04", "sogu22", "espera", "sogu27"};

// Adds the five clips, then asks for two plays of slots 2 and 5 and moves a
// clip over by the cursor: slot 4 first held sogu26, replaced by espera.
void buildDance(ClickDance& t) {
  t.add("sogu21", "Falseta 21");
  t.add("soco04", "Compás 4");
  t.add("sogu22", "Falseta 22");
  t.add("sogu26", "Falseta 26");
  t.add("sogu27", "Falseta 27");
  t.driver.runFrames(1);
  t.driver.tap("listadobailes/boton02es");
  t.driver.tap("listadobailes/boton05es");
  t.driver.tap("listadobailes/boton04e");
  t.add("espera", "Pausa");
  t.driver.runFrames(1);
}

std::vector<double> expectedPitches(ClickDance& t, const std::vector<std::string>& order) {
  std::vector<double> pitches;
  for (const auto& id : order) pitches.push_back(t.pitchOf(id));
  return pitches;
}


TEST(DanceEndToEnd, OfflineEachSlotsTakeIsHeardInOrderWithItsRepetitions) {
  ClickDance t;
  AppRoot& app = t.app();
  buildDance(t);
  ASSERT_EQ(app.danceList.repetiraudio[2], 2);
  ASSERT_EQ(app.danceList.audioinfo[4], "espera");
  const double start = t.driver.nowMs();
  t.driver.tap("botonplay");
  t.driver.runMs(3588 + 2 * 3580 + 3566 + 1000 + 2 * 3600 + 1500);
  EXPECT_TRUE(app.danceList.Iconoplaylistado->visible()) << "the dance ended by itself";
  const auto takes = t.takesSince(start, kClips);
  EXPECT_EQ(pitchesOf(takes),
            expectedPitches(t, {"sogu21", "soco04", "soco04", "sogu22", "espera", "sogu27", "sogu27"}));
  const std::vector<int> handOver{3588, 3580, 3580, 3566, 1000, 3600};
  for (std::size_t i = 0; i + 1 < takes.size() && i < handOver.size(); ++i) {
    SCOPED_TRACE(i);
    const double gap = takes[i + 1].atMs - takes[i].atMs;
    EXPECT_GT(gap, handOver[i] - 25);
    EXPECT_LE(gap, handOver[i] - 25 + 1000.0 / 44100) << "on the first sample past the threshold";
  }
}

struct OnlineEndToEnd : ::testing::Test {
  nettest::FaultHost host;
  plat::CurlStreamLoader loader;
};

TEST_F(OnlineEndToEnd, TheDanceStreamsFromTheHostAndAMissingFileStopsItWithTheMessage) {
  ClickDance t(60, &loader, host.url(""));
  AppRoot& app = t.app();
  buildDance(t);
  for (const std::string& id : kClips)
    if (id != "sogu22") host.put("MP3/" + t.fileOf(id) + ".mp3", dance_testing::clickToneWav(t.pitchOf(id), dance_testing::kClipMs));
  host.put("MP3/espera.mp3", dance_testing::clickToneWav(t.pitchOf("espera"), dance_testing::kClipMs));
  app.shell.isOnline = true;
  const double start = t.driver.nowMs();
  t.driver.tap("botonplay");
  // Slot 1 waits for its file; the files load in real time meanwhile.
  const auto deadline = std::chrono::steady_clock::now() + nettest::patience;
  auto settled = [&] {
    for (int slot = 1; slot <= 5; ++slot) {
      auto* stream = dynamic_cast<plat::StreamedSound*>(app.danceList._mp3_[std::size_t(slot)].get());
      if (!stream || (!stream->loaded() && !stream->failedToLoad())) return false;
    }
    return true;
  };
  while (!(settled() && app.danceList.sonando[1]) && std::chrono::steady_clock::now() < deadline) {
    t.driver.runMs(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(app.danceList.sonando[1]);
  EXPECT_FALSE(app.danceList.botonplay->visible() && app.shell.loadingDisplay.bar()->visible()) << "the display closed";
  t.driver.runMs(3588 + 2 * 3580 + 500);
  EXPECT_EQ(app.shell.loadingDisplay.text()->text(), "Audio temporary not available. \nTry using offline.");
  EXPECT_TRUE(app.shell.loadingDisplay.text()->visible());
  EXPECT_TRUE(app.danceList.Iconoplaylistado->visible()) << "slot 3's missing file stopped the dance";
  EXPECT_EQ(pitchesOf(t.takesSince(start, kClips)), expectedPitches(t, {"sogu21", "soco04", "soco04"}));
  EXPECT_EQ(host.requests("MP3/" + t.fileOf("sogu22") + ".mp3"), 1u);
}

}  // namespace
}  // namespace velzora
