/*
 * Checks what the palo list does to the player and whether the static tables behind it agree. A
 * parameterized test presses an entry and compares the loop code, title, tempo range, knob and
 * first sample with a row of expected values. Further tests move between the list, the Bulerías
 * submenu and a playing palo through the palo button. The last two read the list's layout and then
 * kPatternRows against kPaloTable, the latter without starting the app.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "compas/pattern_table.h"
#include "compas_test_app.h"

namespace velzora {
namespace {

using compas_testing::CompasApp;

// One entry and the state it must leave behind. knobX is written out, not computed: an initial
// tempo midway in its range gives 75, as for Soleá with 80 between 60 and 100, and 200 between 160
// and 260 gives 60. Tientos expects 36, where a strict proportion over 150 would give 37.5.
struct PaloCase {
  std::string entry;
  bool fromSubmenu;
  int loopCode;
  std::string title;
  int minimum, maximum, initial;
  std::string firstLoop;
  double knobX;
  bool showsLoopsButton;
};

// GoogleTest finds this by argument-dependent lookup and prints the entry's name for a failing
// case instead of the struct's raw bytes.
void PrintTo(const PaloCase& c, std::ostream* os) { *os << c.entry; }

class PaloEntryTest : public ::testing::TestWithParam<PaloCase> {};

TEST_P(PaloEntryTest, LoadsItsPaloWithoutSound) {
  const PaloCase& c = GetParam();
  CompasApp t;
  AppRoot& app = t.app();
  // The three Bulerías variants stand off stage until the submenu has been opened, so their
  // entries can't be pressed from the main list.
  if (c.fromSubmenu) t.driver.tap("botonbulerias");
  t.driver.press(c.entry);

  // Before the loop choice's next frame, the chooser's own sample stands.
  EXPECT_EQ(t.sampleName(), c.firstLoop);
  EXPECT_EQ(number(app.loopPlayer.palo), c.loopCode);
  EXPECT_EQ(app.compasPlayer.Titulo->text(), c.title);
  EXPECT_EQ(app.loopPlayer.velocidadminima, c.minimum);
  EXPECT_EQ(app.loopPlayer.velocidadmaxima, c.maximum);
  EXPECT_EQ(app.loopPlayer.velocidadinicial, c.initial);
  EXPECT_DOUBLE_EQ(app.loopPlayer.fader1->slider->x(), c.knobX);
  // Choosing clears the list by moving it, not by hiding it: the main entries go to x 1500 and the
  // submenu's to x 1000. Both are checked whichever of the two the choice came from.
  EXPECT_EQ(app.compasPlayer.NubeNegra->x(), 500);
  EXPECT_EQ(app.compasPlayer.paloListButton("botonalegrias")->x(), 1500);
  EXPECT_EQ(app.compasPlayer.paloListButton("botonbuleriasal12")->x(), 1000);
  EXPECT_FALSE(app.compasPlayer.palosactivados);
  EXPECT_TRUE(app.loopPlayer.fader1->visible());
  EXPECT_TRUE(app.compasPlayer.movieplay->visible());
  EXPECT_FALSE(app.compasPlayer.moviestop->visible());
  EXPECT_EQ(app.loopPatterns.mas->visible(), c.showsLoopsButton);

  t.driver.release(c.entry);
  // The knob preset gives back the initial tempo, and nothing plays.
  EXPECT_TRUE(t.silentFor(1000));
  EXPECT_EQ(app.loopPlayer.velocidadactual, c.initial);
}

// A loop code doesn't identify an entry. Jaleos and Bulerías al Golpe share code 4 and the sample
// AudioJaleos12001, yet differ in title, in top tempo (240 against 260) and in whether the loops
// button shows, so the rows must stay separate.
INSTANTIATE_TEST_SUITE_P(
    EveryEntry, PaloEntryTest,
    ::testing::Values(
        PaloCase{"botonsolea", false, 0, "Soleá", 60, 100, 80, "AudioSolea10801", 75, true},
        PaloCase{"botonalegrias", false, 1, "Alegrías", 100, 180, 140, "AudioAlegrias11401", 75, true},
        PaloCase{"botonfandangos", false, 3, "Fandangos", 120, 160, 140, "AudioFandangos11401", 75, true},
        PaloCase{"botonseguiriya", false, 5, "Seguiriya", 120, 240, 180, "AudioSeguiriya11801", 75, true},
        PaloCase{"botontientos", false, 6, "Tientos", 60, 100, 70, "AudioTientos10701", 36, true},
        PaloCase{"botonsevillanas", false, 7, "Sevillanas", 120, 200, 160, "AudioSevillanas11601", 75, true},
        PaloCase{"botonrumba", false, 8, "Rumba", 160, 240, 200, "AudioRumba12001", 75, true},
        PaloCase{"botontangos", false, 9, "Tangos", 100, 180, 140, "AudioTangos11401", 75, true},
        PaloCase{"botontanguillos", false, 10, "Tanguillos", 120, 160, 140, "AudioTanguillos11401", 75, false},
        PaloCase{"botonzapateado", false, 11, "Zapateado", 120, 160, 140, "AudioZapateado11401", 75, false},
        PaloCase{"botonjaleos", false, 4, "Jaleos", 160, 240, 200, "AudioJaleos12001", 75, false},
        PaloCase{"botonbuleriasal12", true, 21, "Bulerías al 12", 140, 260, 200, "AudioBulerias12001", 75, true},
        PaloCase{"botonbuleriasalgolpe", true, 4, "Bulerías al Golpe", 160, 260, 200, "AudioJaleos12001", 60, true},
        PaloCase{"botonbuleriasjerez", true, 23, "Bulerías de Jerez", 160, 260, 200, "AudioBulerias32001", 60, true}),
    [](const ::testing::TestParamInfo<PaloCase>& param) { return param.param.entry; });

// Opening the submenu swaps positions: the main entries leave for x 1500 and the variants come in
// at 150. palosactivados stays true because no palo has been chosen yet. The palo button must undo
// the swap and bring the title back to "Palos".
TEST(PaloList, TheBuleriasEntryOpensTheSubmenuAndThePaloButtonReturns) {
  CompasApp t;
  AppRoot& app = t.app();
  t.driver.tap("botonbulerias");
  EXPECT_EQ(app.compasPlayer.Titulo->text(), "Bulerías");
  EXPECT_EQ(app.compasPlayer.paloListButton("botonalegrias")->x(), 1500);
  EXPECT_EQ(app.compasPlayer.paloListButton("botonbuleriasjerez")->x(), 150);
  EXPECT_EQ(app.compasPlayer.paloListLabel("TextoBuleriasJerez1")->x(), 145);
  EXPECT_TRUE(app.compasPlayer.palosactivados);

  t.driver.tap("BotonPalo");
  EXPECT_EQ(app.compasPlayer.Titulo->text(), "Palos");
  EXPECT_EQ(app.compasPlayer.paloListButton("botonalegrias")->x(), 170);
  EXPECT_EQ(app.compasPlayer.paloListButton("botonbuleriasjerez")->x(), 1000);
  EXPECT_EQ(app.compasPlayer.NubeNegra->x(), 60);
}

// Going back to the list silences the loop and hides its controls, but code 1 stays in
// loopPlayer.palo. The beat clock relies on this when it is called up over the list.
TEST(PaloList, ThePaloButtonStopsTheLoopAndKeepsTheLastCode) {
  CompasApp t;
  AppRoot& app = t.app();
  t.driver.tap("botonalegrias");
  t.driver.tap("movieplay/botonplay");
  ASSERT_TRUE(t.soundsFor(1000));

  t.driver.tap("BotonPalo");
  EXPECT_TRUE(t.silentFor(1000));
  EXPECT_EQ(number(app.loopPlayer.palo), 1);
  EXPECT_FALSE(app.compasPlayer.movieplay->visible());
  EXPECT_FALSE(app.compasPlayer.moviestop->visible());
  EXPECT_FALSE(app.loopPlayer.fader1->visible());
  EXPECT_FALSE(app.loopPatterns.mas->visible());
}

// The list is opened straight after play, with no wait for the loop to start. The 1500 ms of
// silence therefore also cover a start that was still pending when the palo was left.
TEST(PaloList, AChoiceAfterPlayingLeavesThePlayerStopped) {
  CompasApp t;
  t.driver.tap("botontangos");
  t.driver.tap("movieplay/botonplay");
  t.driver.tap("BotonPalo");
  t.driver.tap("botonrumba");
  EXPECT_TRUE(t.silentFor(1500));
  EXPECT_TRUE(t.app().compasPlayer.movieplay->visible());
}

// The list and the submenu stand top to bottom in this order, each label
// reading its entry's name over its button.
TEST(PaloList, TheEntriesStandTopToBottomUnderTheirNames) {
  CompasApp t;
  AppRoot& app = t.app();
  struct Entry {
    std::string button, label, text;
  };
  // The main list comes first, then the submenu. Label texts are not the player's titles: the
  // label says "Bulerías al golpe", while the title after choosing it has a capital G.
  const std::vector<std::vector<Entry>> lists{
      {{"botonalegrias", "TextoAlegrias1", "Alegrías"},
       {"botonbulerias", "TextoBulerias1", "Bulerías"},
       {"botonfandangos", "TextoFandangos1", "Fandangos"},
       {"botonjaleos", "TextoJaleos1", "Jaleos"},
       {"botonrumba", "TextoRumba1", "Rumba"},
       {"botonseguiriya", "TextoSeguiriya1", "Seguiriya"},
       {"botonsevillanas", "TextoSevillanas1", "Sevillanas"},
       {"botonsolea", "TextoSolea1", "Soleá"},
       {"botontangos", "TextoTangos1", "Tangos"},
       {"botontanguillos", "TextoTanguillos1", "Tanguillos"},
       {"botontientos", "TextoTientos1", "Tientos"},
       {"botonzapateado", "TextoZapateado1", "Zapateado"}},
      {{"botonbuleriasal12", "TextoBuleriasal121", "Bulerías al 12"},
       {"botonbuleriasalgolpe", "TextoBuleriasGolpe1", "Bulerías al golpe"},
       {"botonbuleriasjerez", "TextoBuleriasJerez1", "Bulerías de Jerez"}}};
  for (const auto& list : lists) {
    // Starts again for each list, so the submenu is not measured against the main list's
    // positions. The comparison is strict: two entries at the same height fail.
    double above = -1;
    for (const Entry& entry : list) {
      plat::Button* button = app.compasPlayer.paloListButton(entry.button);
      plat::Clip* label = app.compasPlayer.paloListLabel(entry.label);
      // A missing button or label ends the test here, before the lines below would dereference a
      // null pointer.
      ASSERT_TRUE(button && label) << entry.button;
      EXPECT_GT(button->y(), above) << entry.button;
      EXPECT_EQ(label->y(), button->y()) << entry.label;
      auto* text = label->child<plat::TextField>("texto");
      ASSERT_TRUE(text) << entry.label;
      EXPECT_EQ(text->text(), entry.text);
      above = button->y();
    }
  }
}

// A palo's row names the codes its panel writes: every pattern leads the
// loops button back to the panel it stands on, but the Soleá panel's third,
// which plays Alegrías' code 13 and leads to the Alegrías panel.
TEST(PaloTable, EveryPatternsCodeIsOfThePaloWhosePanelItStandsOn) {
  for (const PatternRow& row : kPatternRows) {
    const bool borrowed = row.panel == panelOf(PaloIndex::Solea) && row.number == 3;
    EXPECT_EQ(patternFamilyPanel(row.loopCode), borrowed ? panelOf(PaloIndex::Alegrias) : row.panel)
        << kPatternPanels[std::size_t(row.panel)].title << " " << row.number;
  }
  // The opposite direction: a recording listed under a palo needs a pattern row with its code, or
  // no panel could select it.
  for (const PaloEntry& palo : kPaloTable)
    for (const LoopRecording& loop : palo.loops) {
      // The palo's own code is loaded by its list entry, so it needs no pattern row.
      if (loop.code == palo.loopCode) continue;
      // Any row with the code will do; the panel it stands on is not compared here, since the loop
      // above covers that.
      EXPECT_TRUE(std::any_of(kPatternRows.begin(), kPatternRows.end(),
                              [&loop](const PatternRow& row) { return row.loopCode == loop.code; }))
          << palo.title << " " << number(loop.code);
    }
}

}  // namespace
}  // namespace velzora
