/*
 * Presses pattern buttons in the loop panels and compares what reaches the loop player, its knob
 * and the icons with a table kept here. The fixture boots the app and taps a home button;
 * pressPattern then opens a panel, makes sure the button is on top and puts the finger down
 * without lifting it. That split matters, because the tempo read right after a press is the row's
 * base, while the knob's own tempo is read after the release and one frame. Further tests take a
 * range that runs downwards, two quick presses, and the side menu beside an open panel.
 */
#include <gtest/gtest.h>

#include <string>

#include "patterns_test_app.h"

namespace velzora {
namespace {

using testing::AppOnSecondLaunch;

// One pattern's row. The knob travels from 0 to 150, and the tempo is minimum + knobX * (maximum -
// minimum) / 150, rounded: tientos 3 gives 80 + 110 * 20 / 150 = 94.67, so 95, while its base is
// 94.
struct PatternCase {
  const char* panel;
  // Counts from 1, and serves both for the button name patronN and for the panel's Loop(n).
  int n;
  // The code does not identify a pattern, as 13 stands in two rows, and minimum may be the larger
  // number, as in 200 to 160.
  int code, minimum, maximum, base;
  // Given in full because its digits need not follow n or base: bulerias al golpe 3 loads a name
  // ending in 4197, and alegrias 3 ends in 145 with a base of 140.
  const char* firstLoop;
  double knobX;
  int tempoAtPreset;
};

// Written out again on purpose, so a slip in the app's own table shows up.
constexpr PatternCase kCases[] = {
    {"Loopsalegrias", 1, 111, 110, 170, 140, "AudioAlegrias1140", 75, 140},
    {"Loopsalegrias", 2, 12, 120, 160, 140, "AudioAlegrias2140", 75, 140},
    {"Loopsalegrias", 3, 13, 105, 165, 140, "AudioAlegrias3145", 75, 135},
    {"Loopsalegrias", 4, 14, 130, 180, 153, "AudioAlegrias4153", 75, 155},
    {"Loopsalegrias", 5, 15, 145, 185, 165, "AudioAlegrias5165", 65, 162},
    {"Loopsalegrias", 6, 16, 160, 200, 180, "AudioAlegrias6180", 70, 179},
    {"Loopsbuleriasalgolpe", 1, 44, 200, 160, 180, "AudioBuleriasalgolpe1180", 75, 180},
    {"Loopsbuleriasalgolpe", 2, 42, 190, 230, 210, "AudioBuleriasalgolpe2210", 75, 210},
    {"Loopsbuleriasalgolpe", 3, 43, 180, 210, 197, "AudioBuleriasalgolpe4197", 84, 197},
    {"Loopsbuleriasalgolpe", 4, 41, 160, 190, 178, "AudioBuleriasalgolpe3178", 76, 175},
    {"Loopsbuleriasdejerez", 1, 231, 180, 250, 220, "AudioBuleriasJerez1220", 85, 220},
    {"Loopsbuleriasdejerez", 2, 233, 190, 230, 210, "AudioBuleriasJerez3210", 75, 210},
    {"Loopsbuleriasdejerez", 3, 234, 210, 250, 240, "AudioBuleriasJerez4240", 75, 230},
    {"Loopsbuleriasdejerez", 4, 235, 210, 270, 250, "AudioBuleriasJerez6250", 90, 246},
    {"Loopsbuleriasdejerez", 5, 236, 180, 240, 210, "AudioBuleriasJerez5210", 75, 210},
    {"Loopsbuleriasen12", 1, 2, 160, 260, 200, "Audiobuleriasen120200", 60, 200},
    {"Loopsbuleriasen12", 2, 211, 180, 250, 220, "Audiobuleriasen121220", 65, 210},
    {"Loopsbuleriasen12", 3, 212, 160, 240, 190, "Audiobuleriasen122190", 65, 195},
    {"Loopsbuleriasen12", 4, 213, 230, 260, 250, "Audiobuleriasen123250", 98, 250},
    {"Loopsfandangos", 1, 31, 110, 170, 140, "AudioFandangos2140", 75, 140},
    {"Loopsfandangos", 2, 32, 120, 170, 155, "AudioFandangos3155", 75, 145},
    {"Loopsfandangos", 3, 33, 120, 160, 140, "AudioFandangos4140", 75, 140},
    {"Loopsfandangos", 4, 34, 135, 175, 155, "AudioFandangos5155", 75, 155},
    {"Loopsrumba", 1, 81, 180, 230, 190, "AudioRumba1190", 30, 190},
    {"Loopsrumba", 2, 82, 150, 190, 170, "AudioRumba2170", 75, 170},
    {"Loopsrumba", 3, 83, 170, 230, 200, "AudioRumba3200", 75, 200},
    {"Loopsseguiriya", 1, 51, 200, 230, 214, "AudioSeguiriya1214", 75, 215},
    {"Loopsseguiriya", 2, 52, 150, 190, 170, "AudioSeguiriya2170", 75, 170},
    {"Loopsseguiriya", 3, 53, 230, 290, 257, "AudioSeguiriya3257", 75, 260},
    {"Loopssevillanas", 1, 71, 120, 180, 140, "AudioSevillanas140", 57, 143},
    {"Loopssolea", 1, 100, 60, 90, 70, "AudioSolea70", 50, 70},
    {"Loopssolea", 2, 102, 90, 150, 100, "AudioSolea2100", 25, 100},
    {"Loopssolea", 3, 13, 90, 170, 130, "AudioAlegrias3130", 38, 110},
    {"Loopstangos", 1, 91, 120, 200, 160, "AudioTangos1160", 75, 160},
    {"Loopstangos", 2, 92, 120, 160, 140, "AudioTangos2140", 75, 140},
    {"Loopstangos", 3, 95, 140, 180, 160, "AudioTangos5160", 75, 160},
    {"Loopstangos", 4, 94, 145, 185, 165, "AudioTangos4165", 75, 165},
    {"Loopstangos", 5, 93, 165, 185, 175, "AudioTangos3175", 75, 175},
    {"Loopstientos", 1, 61, 60, 100, 70, "AudioTientos2070", 38, 70},
    {"Loopstientos", 2, 62, 55, 75, 65, "AudioTientos3065", 75, 65},
    {"Loopstientos", 3, 63, 80, 100, 94, "AudioTientos4094", 110, 95},
};

class PatternsPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.driver.tap("homemovieclip/botonvelzora");
    app.driver.runFrames(2);
  }

  LoopsPanel& panel(const std::string& name) {
    // The reference cast throws std::bad_cast for an object of another type, so a wrong panel name
    // cannot slip through as null.
    return dynamic_cast<LoopsPanel&>(app.driver.get(name));
  }

  // A press on a pattern button as the finger gives it, with the panel open.
  void pressPattern(const std::string& panelName, int n) {
    panel(panelName).setVisible(true);
    const std::string button = panelName + "/patron" + std::to_string(n);
    const plat::Point at = app.driver.centreOf(button);
    // The press goes by coordinates, so whatever lies on top would take it. A failed ASSERT
    // returns from this helper alone; the calling test goes on.
    ASSERT_EQ(app.driver.platform().stage.hitTest(at.x, at.y), &app.driver.get(button)) << button << " is covered";
    // The finger stays down. A test that needs the state after the release has to lift it itself.
    app.driver.pressAt(at);
  }

  AppOnSecondLaunch app;
};

TEST_F(PatternsPanelTest, EveryPatternLoadsItsRowAndPlaysAtTheTempoOfItsKnobPreset) {
  AppRoot& root = app.app();
  // Ties the table's length to the app's count, so a pattern added there without a row here fails.
  ASSERT_EQ(std::size(kCases), std::size_t(kPatternCount));
  for (const PatternCase& c : kCases) {
    SCOPED_TRACE(std::string(c.panel) + " " + std::to_string(c.n));
    pressPattern(c.panel, c.n);
    EXPECT_EQ(number(root.loopPlayer.palo), c.code);
    EXPECT_EQ(root.loopPlayer.velocidadminima, c.minimum);
    EXPECT_EQ(root.loopPlayer.velocidadmaxima, c.maximum);
    EXPECT_EQ(root.loopPlayer.velocidadinicial, c.base);
    // Still the base, as no frame has been run since the press: alegrias 3 reads 140 here and 135
    // further down.
    EXPECT_EQ(root.loopPlayer.velocidadactual, c.base);
    EXPECT_EQ(app.nameOf(root.loopPlayer._mp3), c.firstLoop);
    EXPECT_EQ(root.loopPlayer.fader1->slider->x(), c.knobX);
    EXPECT_TRUE(root.compasPlayer.moviestop->visible());
    EXPECT_FALSE(root.compasPlayer.movieplay->visible());
    LoopsPanel& open = panel(c.panel);
    // Goes through the whole panel, so the icon lit by the previous press must have gone back to
    // quitarcolor.
    for (int n = 1; n <= open.patternCount(); ++n)
      EXPECT_EQ(open.Loop(n)->colorTransform(), n == c.n ? root.shell.ponercolor : root.shell.quitarcolor) << "icon " << n;
    EXPECT_TRUE(open.visible());

    app.driver.releaseAt(app.driver.centreOf(std::string(c.panel) + "/patron" + std::to_string(c.n)));
    app.driver.runFrames(1);
    // One frame after the release the tempo comes from the knob: 105 + 75 * 60 / 150 = 135 for
    // alegrias 3.
    EXPECT_EQ(root.loopPlayer.velocidadactual, c.tempoAtPreset);
    // Closed again so that it cannot cover the buttons of the next row's panel.
    open.setVisible(false);
  }
}

TEST_F(PatternsPanelTest, BuleriasAlGolpeOneRunsItsKnobBackwards) {
  AppRoot& root = app.app();
  pressPattern("Loopsbuleriasalgolpe", 1);
  app.driver.runFrames(1);
  EXPECT_EQ(root.loopPlayer.velocidadactual, 180);
  // The range is 200 to 160, so the knob's left end is the fast one, and 75 lands on 200 - 75 * 40
  // / 150 = 180. The first pair is spelled out because it fixes the type of the second.
  for (auto [knob, tempo] : {std::pair{0.0, 200}, {150.0, 160}}) {
    root.loopPlayer.fader1->slider->setX(knob);
    app.driver.runFrames(1);
    EXPECT_EQ(root.loopPlayer.velocidadactual, tempo) << "knob " << knob;
  }
}

TEST_F(PatternsPanelTest, APressStartsTheLoopAfterTheLoopPlayersGapAndTheLastOfTwoQuickPressesWins) {
  AppRoot& root = app.app();
  pressPattern("Loopsrumba", 2);
  app.driver.runMs(200);
  // Comes 200 ms after the first press, which was never released.
  pressPattern("Loopsrumba", 3);
  const double pressed = app.driver.nowMs();
  EXPECT_EQ(app.peakHeard(pressed, pressed + 450), 0.0f);
  app.driver.runMs(800);
  EXPECT_GT(app.peakHeard(pressed + 550, pressed + 800), 0.0f);
  EXPECT_EQ(number(root.loopPlayer.palo), 83);
  EXPECT_EQ(root.loopPatterns.Loopsrumba->Loop(2)->colorTransform(), root.shell.quitarcolor);
  EXPECT_EQ(root.loopPatterns.Loopsrumba->Loop(3)->colorTransform(), root.shell.ponercolor);
}

// An open panel leaves the side menu's opener whole, so the menu is at hand
// without closing the panel first.
TEST_F(PatternsPanelTest, WithAnyPanelOpenTheSideMenuOpens) {
  AppRoot& root = app.app();
  const plat::Stage& stage = app.driver.platform().stage;
  const plat::Rect opener = root.compasSideMenu.botonmenu->globalContentRect();
  for (LoopsPanel* open : root.loopPatterns.loopPanels()) {
    SCOPED_TRACE(open->name());
    open->setVisible(true);
    // Probes a grid of points three units apart instead of the centre alone, so a panel that
    // overlaps just one side of the opener is noticed too.
    for (double x = opener.x; x < opener.x + opener.width; x += 3)
      for (double y = opener.y; y < opener.y + opener.height; y += 3)
        ASSERT_EQ(stage.hitTest(x, y), root.compasSideMenu.botonmenu) << x << "," << y;
    app.driver.press("botonmenu");
    EXPECT_TRUE(root.compasSideMenu.menusube);
    app.driver.release("botonmenu");
    // The menu is put away and given ten frames, so that the next panel is tried from the same
    // starting state.
    root.compasSideMenu.quitarmenu();
    app.driver.runFrames(10);
    open->setVisible(false);
  }
}

}  // namespace
}  // namespace velzora
