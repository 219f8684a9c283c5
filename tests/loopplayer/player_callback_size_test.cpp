/*
 * Pins down how many frames one sound block asks for, given the loop code, the tempo and the
 * accent flags. The sizes come from two tables of tempo runs, one keyed by code and one by accent.
 * A tempo that no run lists gets 8192, a size that appears in neither table. The last test goes
 * through the player, whose corregirbytes reads its current code, tempo and flags and stores the
 * result in BYTES_PER_CALLBACK.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "loopplayer/callback_size_table.h"
#include "player_fakes.h"

namespace velzora {
namespace {

struct SizeCase {
  int palo;
  int tempo;
  std::array<bool, 5> acento;  // 1-based
  int frames;
};

constexpr std::array<bool, 5> kNoAccent{};
// Slot 0 stays false so that accent n sits at index n.
constexpr std::array<bool, 5> accents(bool a1, bool a2, bool a3, bool a4) { return {false, a1, a2, a3, a4}; }

TEST(CallbackSize, TakesTheSizeListedForTheCodeAndTempo) {
  // At 107 bpm one accent decides when several are set: 2 with 3 gives the 5000 of accent 2, and 1
  // with 4 gives the 3000 of accent 4.
  const SizeCase cases[] = {
      {0, 68, kNoAccent, 8000},
      {0, 70, kNoAccent, 8192},
      {100, 68, kNoAccent, 8000},
      {100, 70, kNoAccent, 8192},
      {0, 89, kNoAccent, 6144},
      {233, 200, kNoAccent, 6000},
      {233, 230, kNoAccent, 6000},
      {233, 204, kNoAccent, 8000},
      {4, 212, kNoAccent, 6000},
      {21, 212, kNoAccent, 8192},
      {81, 200, kNoAccent, 3450},
      {1000, 140, kNoAccent, 8192},
      {9, 135, kNoAccent, 3500},
      {23, 257, kNoAccent, 7000},
      // The accent flags matter to the metronome only.
      {1, 107, accents(false, true, false, false), 7000},
      {20, 107, kNoAccent, 8192},
      {20, 107, accents(true, false, false, false), 7000},
      {20, 107, accents(false, true, false, false), 5000},
      {20, 107, accents(false, false, true, false), 7000},
      {20, 107, accents(false, false, false, true), 3000},
      {20, 107, accents(false, true, true, false), 5000},
      {20, 107, accents(true, false, false, true), 3000},
      {20, 64, accents(true, false, true, false), 6144},
      {20, 150, accents(true, false, false, false), 8192},
  };
  for (const auto& c : cases)
    EXPECT_EQ(callbackSize(c.palo, c.tempo, c.acento), c.frames)
        << "palo " << c.palo << " at " << c.tempo << " bpm, accents " << c.acento[1] << c.acento[2] << c.acento[3]
        << c.acento[4];
}

TEST(CallbackSize, HoldsEveryListedEntry) {
  std::map<int, int> entriesBySize;
  // Both ends of a run are included, hence the + 1: a run from 68 to 70 counts as three tempos.
  for (auto runs : {callbackSizesByCode(), callbackSizesByAccent()})
    for (const auto& run : runs) entriesBySize[run.size] += run.toBpm - run.fromBpm + 1;
  const std::map<int, int> listed{{6144, 534}, {7000, 174}, {8000, 93}, {6500, 65}, {6000, 43},
                                  {3000, 37},  {7500, 8},   {3500, 6},  {5000, 3},  {3450, 2}};
  EXPECT_EQ(entriesBySize, listed);
}

TEST(CallbackSize, CorregirbytesReadsPaloTempoAndAccents) {
  auto driver = player_test::makeDriver();
  AppRoot& app = player_test::startOnMainScreen(*driver);
  app.loopPlayer.palo = LoopCode{20};
  app.loopPlayer.velocidadactual = 107;
  app.loopPlayer.Acento = accents(true, false, false, false);
  app.loopPlayer.corregirbytes();
  EXPECT_EQ(app.loopPlayer.BYTES_PER_CALLBACK, 7000);
  // Only the flags change here, so the new size shows that a second call works the value out
  // afresh.
  app.loopPlayer.Acento = accents(false, true, false, false);
  app.loopPlayer.corregirbytes();
  EXPECT_EQ(app.loopPlayer.BYTES_PER_CALLBACK, 5000);
}

}  // namespace
}  // namespace velzora
