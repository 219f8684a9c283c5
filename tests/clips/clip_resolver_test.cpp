/*
 * Drives acomodaraudios, the step that gives each dance slot its sound and its hand-over time,
 * through the ClipApp fixture. The tests write clip ids, tempo, guitar and the online flag
 * straight into the app's fields, run acomodaraudios, then read back the slot's source and
 * cambiodeaudio. Writing a field changes nothing by itself, so every changed input needs another
 * run before its effect is checked.
 */
#include <gtest/gtest.h>

#include <string>

#include "clip_test_app.h"

namespace velzora {
namespace {

using clips_testing::ClipApp;
using clips_testing::kAudioHost;

std::string fileUrl(const std::string& file) { return std::string(kAudioHost) + "/MP3/" + file + ".mp3"; }

// One input combination with the result expected online and offline. The two times are kept apart
// because a recording's embedded copy can differ in length: sogu26 at tempo 3 hands over at 4790
// ms streamed and 4815 ms embedded.
struct SourceCase {
  std::string id;
  int tempo;
  int guitar;
  std::string file;   // what the slot streams online
  std::string asset;  // what it plays offline
  int streamedMs;
  int embeddedMs;
};

TEST(ClipResolver, EachClipTakesTheSourceOfItsTempoAndGuitar) {
  const SourceCase cases[] = {
      {"alca01", 2, 0, "145ca01no", "LDalca01145no", 54620, 54620},
      {"alca01", 2, 1, "145ca01", "LDalca01145", 54620, 54620},
      {"alca00", 1, 0, "alca00no-130", "LDalca00130no", 22153, 22153},
      {"alca12", 1, 1, "alca12130", "LDalca12130", 42352, 42352},
      {"soca23", 1, 0, "soca2360", "LDsoca2360", 26351, 26351},
      {"soca23", 2, 0, "soca2370", "LDsoca2370", 22180, 22180},
      {"soca23", 3, 0, "soca2380", "LDsoca2380", 19639, 19639},
      {"soca23", 3, 1, "soca2380", "LDsoca2380", 19639, 19639},
      {"soca01", 1, 0, "soca0160no", "LDsoca0160no", 107999, 107999},
      {"sogu26", 3, 1, "sogu2680", "LDsogu2680", 4790, 4815},
      {"sogu26", 3, 0, "sogu2680", "LDsogu2680", 4790, 4815},
      {"sogu26", 2, 1, "sogu2670", "LDsogu2670", 5142, 5142},
      {"algu04", 3, 0, "algu04160", "LDalgu04160", 4500, 4500},
      {"alesco100", 1, 1, "alescobilla100", "LDalescobilla100", 14400, 14400},
      {"alesco100", 2, 0, "alescobilla100", "LDalescobilla100", 14400, 14400},
      {"alesco100", 3, 1, "alescobilla100", "LDalescobilla100", 14400, 14400},
      {"soesco240ra", 1, 1, "soesco240ra", "LDsoesco240ra", 3000, 3000},
      {"soesco80ra", 2, 1, "soesco80ra", "LDsoesco80ra", 8999, 8999},
      {"espera", 1, 1, "espera", "espera", 1000, 1000},
      {"algu00", 1, 1, "algu00", "LDalgu00", 78000, 78000},
      {"algu00", 3, 0, "algu00", "LDalgu00", 78000, 78000},
  };
  ClipApp t;
  AppRoot& app = t.app();
  // An Alegrías clip in a Soleá dance still takes its Alegrías take.
  app.shell.palocantes = TablaoPalo{0};
  // A single app serves all the cases, so slot 15 still holds the previous case's embedded sound
  // when the next one is resolved online, and that sound has to be replaced.
  for (const SourceCase& c : cases) {
    SCOPED_TRACE(c.id + " tempo " + std::to_string(c.tempo) + " guitar " + std::to_string(c.guitar));
    t.fill(15, c.id);
    app.clipCatalogue.tempo = c.tempo;
    app.clipCatalogue.guitar = c.guitar;
    app.shell.isOnline = true;
    app.danceList.acomodaraudios();
    EXPECT_EQ(t.sourceOf(15), fileUrl(c.file));
    EXPECT_EQ(app.danceList.cambiodeaudio[15], c.streamedMs);
    // Only the connection flag changes here; id, tempo and guitar stay, so a different source can
    // come only from the switch to offline.
    app.shell.isOnline = false;
    app.danceList.acomodaraudios();
    EXPECT_EQ(t.sourceOf(15), c.asset);
    EXPECT_EQ(app.danceList.cambiodeaudio[15], c.embeddedMs);
  }
}

TEST(ClipResolver, SlotsWithoutAClipKeepTheirTimeAndOthersAreEmptied) {
  ClipApp t;
  AppRoot& app = t.app();
  t.fill(1, "alco01");
  t.fill(3, "soco01");
  app.danceList.acomodaraudios();
  // Slot 2 was never filled. Its sound is kept to show that a later run leaves the very same one
  // in place.
  const auto slot2Sound = app.danceList._mp3_[2];
  EXPECT_EQ(app.danceList.cambiodeaudio[2], 1000);  // never resolved

  // Text that is no clip, as a damaged saved dance may hold, becomes empty
  // rather than replaying the slot's sound from the earlier dance.
  t.fill(3, "soco0l", 2);
  // The label and the two plays given above differ from the values expected after clearing, so
  // "..." and 1 below prove a reset and not an untouched default.
  app.danceList.textodescriptivo[3] = "Compás 1";
  app.danceList.acomodaraudios();
  EXPECT_EQ(app.danceList._mp3_[2], slot2Sound);
  EXPECT_EQ(app.danceList.cambiodeaudio[2], 1000);
  EXPECT_EQ(app.danceList.audioinfo[3], "vacio");
  EXPECT_EQ(app.danceList.textodescriptivo[3], "...");
  EXPECT_EQ(app.danceList.repetiraudio[3], 1);
  EXPECT_EQ(app.danceList.cambiodeaudio[3], 12000);  // the time of the last real clip stays
  // Clearing slot 3 must not disturb its neighbour: slot 1 still resolves to its embedded asset.
  EXPECT_EQ(t.sourceOf(1), "LDalco01130");
}

}  // namespace
}  // namespace velzora
