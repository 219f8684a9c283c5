/*
 * Tests the button that leads from the player to a panel of loop patterns. The current loop code
 * alone decides which panel opens, so the tests either write a code directly or reach it by touch,
 * then tap the button and look at the panels, the icons, the sound and the stored hint. The button
 * hides itself on the tap, which is why it is made visible again before another one.
 */
#include <gtest/gtest.h>

#include <string>

#include "patterns_test_app.h"
#include "platform/store_file.h"

namespace velzora {
namespace {

using testing::AppOnSecondLaunch;

// GoogleTest builds a new fixture for each test, so codes, open panels and stored values don't
// carry over from one to the next.
class PatternsLoopsButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.driver.tap("homemovieclip/botonvelzora");
    app.driver.runFrames(2);
  }

  // Sets the code without loading its palo. The button is shown by force because an earlier tap,
  // or a code whose palo offers no patterns, would leave it hidden and out of reach.
  void tapLoopsButtonWith(int code) {
    app.app().loopPlayer.palo = LoopCode{code};
    app.app().loopPatterns.mas->setVisible(true);
    app.driver.tap("mas/botonmas");
  }

  int openPanels() {
    int open = 0;
    for (LoopsPanel* panel : app.app().loopPatterns.loopPanels()) open += panel->visible() ? 1 : 0;
    return open;
  }

  AppOnSecondLaunch app;
};

TEST_F(PatternsLoopsButtonTest, OpensThePanelOfTheCurrentCodesFamily) {
  AppRoot& root = app.app();
  // Pointers to members let the table name a panel before it is looked up in this app. The family
  // doesn't follow from the first digit: 13 and 111 belong to Alegrías but 102 to Soleá, and 2 and
  // 21 go to one Bulerías panel while 23 goes to another.
  const std::pair<int, LoopsPanel* LoopPatterns::*> cases[] = {
      {1, &LoopPatterns::Loopsalegrias}, {13, &LoopPatterns::Loopsalegrias},
      {111, &LoopPatterns::Loopsalegrias}, {23, &LoopPatterns::Loopsbuleriasdejerez},
      {236, &LoopPatterns::Loopsbuleriasdejerez}, {4, &LoopPatterns::Loopsbuleriasalgolpe},
      {44, &LoopPatterns::Loopsbuleriasalgolpe}, {21, &LoopPatterns::Loopsbuleriasen12},
      {2, &LoopPatterns::Loopsbuleriasen12}, {9, &LoopPatterns::Loopstangos},
      {95, &LoopPatterns::Loopstangos}, {6, &LoopPatterns::Loopstientos},
      {63, &LoopPatterns::Loopstientos}, {3, &LoopPatterns::Loopsfandangos},
      {34, &LoopPatterns::Loopsfandangos}, {7, &LoopPatterns::Loopssevillanas},
      {71, &LoopPatterns::Loopssevillanas}, {0, &LoopPatterns::Loopssolea},
      {102, &LoopPatterns::Loopssolea}, {5, &LoopPatterns::Loopsseguiriya},
      {53, &LoopPatterns::Loopsseguiriya}, {8, &LoopPatterns::Loopsrumba},
      {83, &LoopPatterns::Loopsrumba},
  };
  for (const auto& [code, field] : cases) {
    SCOPED_TRACE("code " + std::to_string(code));
    // Without this reset the previous case's panel would still be open and the count would be 2.
    // Clearing loopactivado likewise makes the check below show that this tap set it.
    for (LoopsPanel* panel : root.loopPatterns.loopPanels()) panel->setVisible(false);
    root.loopPatterns.loopactivado = false;
    tapLoopsButtonWith(code);
    EXPECT_TRUE((root.loopPatterns.*field)->visible());
    EXPECT_EQ(openPanels(), 1);
    EXPECT_FALSE(root.loopPatterns.mas->visible());
    EXPECT_TRUE(root.loopPatterns.loopactivado);
  }
}

// Pattern 4 of Alegrías writes code 14 and starts by itself, with no tap on play. Sound is looked
// for in the last 150 ms of the 700, once the start is past.
TEST_F(PatternsLoopsButtonTest, FromAPaloToItsPanelAndAPatternByTouchAlone) {
  AppRoot& root = app.app();
  root.compasPlayer.cargarpalo(paloEntry(PaloIndex::Alegrias));
  app.driver.runFrames(1);
  ASSERT_TRUE(root.loopPatterns.mas->visible());
  app.driver.tap("mas/botonmas");
  ASSERT_TRUE(root.loopPatterns.Loopsalegrias->visible());
  app.driver.tap("Loopsalegrias/patron4");
  EXPECT_EQ(number(root.loopPlayer.palo), 14);
  app.driver.runMs(700);
  EXPECT_GT(app.peakHeard(app.driver.nowMs() - 150, app.driver.nowMs()), 0.0f);
}

// Code 10 is Tanguillos, which has no loops button of its own, so here too the tap finds no panel
// to open.
TEST_F(PatternsLoopsButtonTest, ACodeOfNoFamilyOpensNothingButStillHidesTheButton) {
  AppRoot& root = app.app();
  for (int code : {20, 10, 1000}) {
    tapLoopsButtonWith(code);
    EXPECT_EQ(openPanels(), 0) << code;
    EXPECT_FALSE(root.loopPatterns.mas->visible());
    EXPECT_TRUE(root.loopPatterns.loopactivado);
  }
}

// The pattern lights its icon on the Soleá panel but writes a code of the Alegrías family, so the
// button leads elsewhere. None of the icons there may be lit, since the choice was not made on
// that panel.
TEST_F(PatternsLoopsButtonTest, SoleaPatternThreeLeadsBackToTheAlegriasPanelWithNoIconLit) {
  AppRoot& root = app.app();
  root.loopPatterns.Loopssolea->setVisible(true);
  app.driver.tap("Loopssolea/patron3");
  EXPECT_EQ(root.loopPatterns.Loopssolea->Loop(3)->colorTransform(), root.shell.ponercolor);
  root.loopPatterns.Loopssolea->setVisible(false);
  root.loopPatterns.mas->setVisible(true);
  app.driver.tap("mas/botonmas");
  EXPECT_TRUE(root.loopPatterns.Loopsalegrias->visible());
  EXPECT_FALSE(root.loopPatterns.Loopssolea->visible());
  for (int n = 1; n <= root.loopPatterns.Loopsalegrias->patternCount(); ++n)
    EXPECT_EQ(root.loopPatterns.Loopsalegrias->Loop(n)->colorTransform(), root.shell.quitarcolor) << n;
}

// The window begins after the tap, so the sound found in it can't come from before the panel
// opened.
TEST_F(PatternsLoopsButtonTest, OpeningAPanelLeavesThePlayingLoopAlone) {
  AppRoot& root = app.app();
  root.loopPatterns.Loopstangos->setVisible(true);
  app.driver.tap("Loopstangos/patron1");
  app.driver.runMs(700);
  root.loopPatterns.Loopstangos->setVisible(false);
  root.loopPatterns.mas->setVisible(true);
  app.driver.tap("mas/botonmas");
  const double tapped = app.driver.nowMs();
  app.driver.runMs(300);
  EXPECT_GT(app.peakHeard(tapped, tapped + 300), 0.0f);
}

// Clearing the key before each round shows that the second tap writes it as well, not just the
// first.
TEST_F(PatternsLoopsButtonTest, EveryTapMarksTheHintSeen) {
  AppRoot& root = app.app();
  for (int tap = 0; tap < 2; ++tap) {
    root.shell.so->set("aviso01mostrado", false);
    tapLoopsButtonWith(0);
    EXPECT_EQ(root.shell.so->getBool("aviso01mostrado"), true) << "tap " << tap;
  }
}

// Outside any event nothing else commits the store, so only the button's
// own flush puts the key into the file before the next event.
TEST_F(PatternsLoopsButtonTest, TheTapWritesTheStoreAtOnce) {
  AppRoot& root = app.app();
  // Posted to the loop so that false is committed with that event. The file then starts from a
  // known value, and a true found in it must come from the call below.
  app.driver.platform().loop.post([&root] { root.shell.so->set("aviso01mostrado", false); });
  app.driver.runMs(1);
  root.loopPatterns.mas->mas();
  // Opens the data folder afresh and reads the file itself, not the app's values in memory.
  plat::StoreFile file(app.driver.settings().dataDir);
  EXPECT_EQ(file.load(root.shell.so->name()).at("aviso01mostrado"), plat::StoreValue(true));
}

}  // namespace
}  // namespace velzora
