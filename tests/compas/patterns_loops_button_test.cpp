#include <gtest/gtest.h>

#include <string>

#include "patterns_test_app.h"
#include "platform/store_file.h"

namespace velzora {
namespace {

using testing::AppOnSecondLaunch;

class PatternsLoopsButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.driver.tap("homemovieclip/botonvelzora");
    app.driver.runFrames(2);
  }

  void tapLoopsButtonWith(int code) {
    app.app().loopPlayer.palo = LoopCode{code};
    app.app().mas->setVisible(true);
    app.driver.tap("mas/botonmas");
  }

  int openPanels() {
    int open = 0;
    for (LoopsPanel* panel : app.app().loopPanels()) open += panel->visible() ? 1 : 0;
    return open;
  }

  AppOnSecondLaunch app;
};

TEST_F(PatternsLoopsButtonTest, OpensThePanelOfTheCurrentCodesFamily) {
  AppRoot& root = app.app();
  const std::pair<int, LoopsPanel* AppRoot::*> cases[] = {
      {1, &AppRoot::Loopsalegrias},         {13, &AppRoot::Loopsalegrias},       {111, &AppRoot::Loopsalegrias},
      {23, &AppRoot::Loopsbuleriasdejerez}, {236, &AppRoot::Loopsbuleriasdejerez}, {4, &AppRoot::Loopsbuleriasalgolpe},
      {44, &AppRoot::Loopsbuleriasalgolpe}, {21, &AppRoot::Loopsbuleriasen12},   {2, &AppRoot::Loopsbuleriasen12},
      {9, &AppRoot::Loopstangos},           {95, &AppRoot::Loopstangos},         {6, &AppRoot::Loopstientos},
      {63, &AppRoot::Loopstientos},         {3, &AppRoot::Loopsfandangos},       {34, &AppRoot::Loopsfandangos},
      {7, &AppRoot::Loopssevillanas},       {71, &AppRoot::Loopssevillanas},     {0, &AppRoot::Loopssolea},
      {102, &AppRoot::Loopssolea},          {5, &AppRoot::Loopsseguiriya},       {53, &AppRoot::Loopsseguiriya},
      {8, &AppRoot::Loopsrumba},            {83, &AppRoot::Loopsrumba},
  };
  for (const auto& [code, field] : cases) {
    SCOPED_TRACE("code " + std::to_string(code));
    for (LoopsPanel* panel : root.loopPanels()) panel->setVisible(false);
    root.loopactivado = false;
    tapLoopsButtonWith(code);
    EXPECT_TRUE((root.*field)->visible());
    EXPECT_EQ(openPanels(), 1);
    EXPECT_FALSE(root.mas->visible());
    EXPECT_TRUE(root.loopactivado);
  }
}

TEST_F(PatternsLoopsButtonTest, FromAPaloToItsPanelAndAPatternByTouchAlone) {
  AppRoot& root = app.app();
  root.cargarpalo(paloEntry(PaloIndex::Alegrias));
  app.driver.runFrames(1);
  ASSERT_TRUE(root.mas->visible());
  app.driver.tap("mas/botonmas");
  ASSERT_TRUE(root.Loopsalegrias->visible());
  app.driver.tap("Loopsalegrias/patron4");
  EXPECT_EQ(number(root.loopPlayer.palo), 14);
  app.driver.runMs(700);
  EXPECT_GT(app.peakHeard(app.driver.nowMs() - 150, app.driver.nowMs()), 0.0f);
}

TEST_F(PatternsLoopsButtonTest, ACodeOfNoFamilyOpensNothingButStillHidesTheButton) {
  AppRoot& root = app.app();
  for (int code : {20, 10, 1000}) {
    tapLoopsButtonWith(code);
    EXPECT_EQ(openPanels(), 0) << code;
    EXPECT_FALSE(root.mas->visible());
    EXPECT_TRUE(root.loopactivado);
  }
}

TEST_F(PatternsLoopsButtonTest, SoleaPatternThreeLeadsBackToTheAlegriasPanelWithNoIconLit) {
  AppRoot& root = app.app();
  root.Loopssolea->setVisible(true);
  app.driver.tap("Loopssolea/patron3");
  EXPECT_EQ(root.Loopssolea->Loop(3)->colorTransform(), root.ponercolor);
  root.Loopssolea->setVisible(false);
  root.mas->setVisible(true);
  app.driver.tap("mas/botonmas");
  EXPECT_TRUE(root.Loopsalegrias->visible());
  EXPECT_FALSE(root.Loopssolea->visible());
  for (int n = 1; n <= root.Loopsalegrias->patternCount(); ++n)
    EXPECT_EQ(root.Loopsalegrias->Loop(n)->colorTransform(), root.quitarcolor) << n;
}

TEST_F(PatternsLoopsButtonTest, OpeningAPanelLeavesThePlayingLoopAlone) {
  AppRoot& root = app.app();
  root.Loopstangos->setVisible(true);
  app.driver.tap("Loopstangos/patron1");
  app.driver.runMs(700);
  root.Loopstangos->setVisible(false);
  root.mas->setVisible(true);
  app.driver.tap("mas/botonmas");
  const double tapped = app.driver.nowMs();
  app.driver.runMs(300);
  EXPECT_GT(app.peakHeard(tapped, tapped + 300), 0.0f);
}

TEST_F(PatternsLoopsButtonTest, EveryTapMarksTheHintSeen) {
  AppRoot& root = app.app();
  for (int tap = 0; tap < 2; ++tap) {
    root.so->set("aviso01mostrado", false);
    tapLoopsButtonWith(0);
    EXPECT_EQ(root.so->getBool("aviso01mostrado"), true) << "tap " << tap;
  }
}

// Outside any event nothing else commits the store, so only the button's
// own flush puts the key into the file before the next event.
TEST_F(PatternsLoopsButtonTest, TheTapWritesTheStoreAtOnce) {
  AppRoot& root = app.app();
  app.driver.platform().loop.post([&root] { root.so->set("aviso01mostrado", false); });
  app.driver.runMs(1);
  root.mas->mas();
  plat::StoreFile file(app.driver.settings().dataDir);
  EXPECT_EQ(file.load(root.so->name()).at("aviso01mostrado"), plat::StoreValue(true));
}

}  // namespace
}  // namespace velzora
