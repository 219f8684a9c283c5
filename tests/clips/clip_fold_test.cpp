/*
 * Checks how acomodaraudios replaces a clip set to play two, three or four times with one longer
 * take, rewriting the slot's id, count and label. The first test runs a grid of clips and counts
 * through one slot; the second looks at several slots together and at what a later change of count
 * does to a slot already folded.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "clip_test_app.h"

namespace velzora {
namespace {

using clips_testing::ClipApp;

struct FoldCase {
  std::string id;
  int plays;
  std::string foldedId;  // empty: not folded
  std::string label;
};

TEST(ClipFold, TwoToFourPlaysOfAOneCompasClipBecomeItsLongerTake) {
  std::vector<FoldCase> cases;
  // Labels are written out in full because they are compared byte for byte and do not follow from
  // the id.
  const std::pair<std::string, std::array<std::string, 3>> rules[] = {
      {"algu04", {"Llamada Alegrías x 2", "Llamada Alegrías x 3", "Llamada Alegrías x 4"}},
      {"algu11", {"Solo Compás Bulerías x 2", "Solo Compás Bulerías x 3", "Solo Compás Bulerías x 4"}},
      {"alco02", {"Tapado Alegrías x 2", "Tapado Alegrias x 3", "Tapado Alegrías x 4"}},
      {"alco05", {"Tapado Bulerías x 2", "Tapado Bulerías x 3", "Tapado Bulerías x 4"}},
  };
  // Counts 0, 1 and 5 lie just outside the range and must leave the slot as it was. For algu04, 2
  // plays expect "algu04x02" and the first label, hence plays - 2.
  for (const auto& [id, labels] : rules)
    for (int plays = 0; plays <= 5; ++plays) {
      const bool folds = plays >= 2 && plays <= 4;
      cases.push_back({id, plays, folds ? id + "x0" + std::to_string(plays) : "", folds ? labels[plays - 2] : ""});
    }
  cases.push_back({"alco01", 2, "", ""});     // has no longer take
  cases.push_back({"algu04x02", 2, "", ""});  // a longer take never folds again
  cases.push_back({"algu11x03", 3, "", ""});

  ClipApp t;
  AppRoot& app = t.app();
  for (const FoldCase& c : cases) {
    SCOPED_TRACE(c.id + " x " + std::to_string(c.plays));
    // Slot 3 lies before the row a dance may start from; it folds too.
    t.fill(3, c.id, c.plays);
    // Marker texts: if they survive, neither the slot's label nor the picked text was written.
    app.danceList.textodescriptivo[3] = "own label";
    app.danceList.textoaagregar = "picked";
    app.danceList.acomodaraudios();
    const bool folded = !c.foldedId.empty();
    EXPECT_EQ(app.danceList.audioinfo[3], folded ? c.foldedId : c.id);
    // The longer take already contains the repeats, so it plays once.
    EXPECT_EQ(app.danceList.repetiraudio[3], folded ? 1 : c.plays);
    EXPECT_EQ(app.danceList.textodescriptivo[3], folded ? c.label : "own label");
    EXPECT_EQ(app.danceList.textoaagregar, folded ? c.label : "picked");
    // Holds for folded and unfolded slots alike: offline at tempo 1, algu04 played twice gives
    // "LDalgu04x02130".
    EXPECT_EQ(t.sourceOf(3), "LD" + app.danceList.audioinfo[3] + "130");
  }
}

TEST(ClipFold, FoldedSlotsKeepTheirTakeAndEachGetsItsOwnSound) {
  ClipApp t;
  AppRoot& app = t.app();
  app.clipCatalogue.tempo = 2;
  t.fill(2, "alco05", 2);
  t.fill(9, "alco05", 2);
  t.fill(12, "algu04", 3);
  app.danceList.acomodaraudios();
  EXPECT_EQ(app.danceList.audioinfo[2], "alco05x02");
  EXPECT_EQ(app.danceList.audioinfo[9], "alco05x02");
  // Two slots with the same take must not share one sound object.
  EXPECT_NE(app.danceList._mp3_[2], app.danceList._mp3_[9]);
  EXPECT_EQ(t.sourceOf(9), "LDalco05x02145");
  EXPECT_EQ(app.danceList.cambiodeaudio[9], 7200);
  EXPECT_EQ(app.danceList.cambiodeaudio[12], 14896);
  // Every fold writes this text, so the last folded slot, 12, decides it.
  EXPECT_EQ(app.danceList.textoaagregar, "Llamada Alegrías x 3");

  // Raising the count later repeats the longer take itself.
  app.danceList.repetiraudio[2] = 2;
  app.danceList.acomodaraudios();
  EXPECT_EQ(app.danceList.audioinfo[2], "alco05x02");
  EXPECT_EQ(app.danceList.repetiraudio[2], 2);
  EXPECT_EQ(app.danceList.textodescriptivo[2], "Tapado Bulerías x 2");
}

}  // namespace
}  // namespace velzora
