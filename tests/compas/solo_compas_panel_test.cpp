/*
 * Drives the tempo fader of the dance builder: the knob's position gives a tempo, the tempo picks
 * a recording, and the guitar overlay decides between the guitar and the palmas version. A moved
 * knob takes effect on the next frame, which is why knobAt runs one. Play and stop share a button,
 * so the tests depend on the number of taps made so far. Recordings are told apart by asset name,
 * and peak level shows whether none, one or two loops sound. Starts from the play button wait 300
 * ms, and several tests act inside that wait.
 */
#include <gtest/gtest.h>

#include <string>

#include "patterns_test_app.h"
#include "compas/solo_compas_tempo.h"
#include "loopplayer/fader_knob.h"

namespace velzora {
namespace {

using testing::AppOnSecondLaunch;
using testing::kLoopLevel;

class SoloCompasPanelTest : public ::testing::Test {
 protected:
  // The dance builder of a palo, with the panel shown as its side menu shows it.
  void enter(const char* homeEntry) {
    // The home entry decides the palo: botonalegrias leads to palocantes 1 and botonsolea to 0, as
    // the band tests assert before they go on.
    app.driver.tap(std::string("homemovieclip/") + homeEntry);
    app.driver.runFrames(2);
    app.app().loopPatterns.fader->setVisible(true);
    app.driver.runFrames(1);
  }

  FaderSoloCompas_38& panel() { return *app.app().loopPatterns.fader; }

  void knobAt(double x) {
    panel().slider->setX(x);
    app.driver.runFrames(1);
  }

  // The same button starts and stops, so a tap means the opposite of the one before it.
  void tapPlayStop() { app.driver.tap("fader/botonstopsolocompas"); }

  AppOnSecondLaunch app;
};

// A knob position and the number that ends the name of the recording chosen there.
struct BandCase {
  double knob;
  int band;
};

TEST_F(SoloCompasPanelTest, AlegriasBandsByKnobLevelWithAndWithoutGuitar) {
  enter("botonalegrias");
  ASSERT_EQ(number(app.app().shell.palocantes), 1);
  // Each band is tried at its first and last whole knob position. A band includes its upper tempo:
  // knob 13 gives 120 + 13 * 120 / 150 = 130.4, so 130 and still band 120, while knob 14 gives 131
  // and band 130. Band 240 is met at the very end of the travel, as 149 still gives 239.
  const BandCase cases[] = {{0, 120},   {13, 120},  {14, 130},  {25, 130},  {26, 140},  {38, 140},  {39, 150},
                            {50, 150},  {51, 160},  {63, 160},  {64, 170},  {75, 170},  {76, 180},  {88, 180},
                            {89, 190},  {100, 190}, {101, 200}, {113, 200}, {114, 210}, {125, 210}, {126, 220},
                            {138, 220}, {139, 230}, {149, 230}, {150, 240}};
  for (bool guitar : {true, false}) {
    // A visible guitaroff means no guitar. It is set directly here, and the frame in knobAt lets
    // the panel choose again.
    panel().guitaroff->setVisible(!guitar);
    for (const BandCase& c : cases) {
      knobAt(c.knob);
      const std::string band = std::to_string(c.band);
      // With guitar, knob 64 expects Alsc170. Without it the prefix changes above 160:
      // PalmasAlegrias160, then PalmasBulerias170.
      const std::string expected =
          guitar ? "Alsc" + band : (c.band <= 160 ? "PalmasAlegrias" : "PalmasBulerias") + band;
      EXPECT_EQ(app.nameOf(panel().SonidoSoloCompas), expected) << "knob " << c.knob;
      // The display shows the recording's band, not the knob's tempo: knob 13 stands for 130 and
      // reads 120.
      EXPECT_EQ(panel().displayvelocidadsolocompas->text(), band);
    }
  }
  EXPECT_EQ(panel().minima->text(), "120");
  EXPECT_EQ(panel().maxima->text(), "240");
}

TEST_F(SoloCompasPanelTest, SoleaBandsByKnobLevelWithAndWithoutGuitar) {
  enter("botonsolea");
  ASSERT_EQ(number(app.app().shell.palocantes), 0);
  // Solea starts at 100 instead of 120, so fifteen bands share the same travel and each is
  // narrower: knob 12 gives 100 + 12 * 140 / 150 = 111.2 and already leaves band 100.
  const BandCase cases[] = {{0, 100},   {11, 100},  {12, 110},  {21, 110},  {22, 120},  {32, 120},  {33, 130},
                            {43, 130},  {44, 140},  {54, 140},  {55, 150},  {64, 150},  {65, 160},  {75, 160},
                            {76, 170},  {86, 170},  {87, 180},  {96, 180},  {97, 190},  {107, 190}, {108, 200},
                            {118, 200}, {119, 210}, {129, 210}, {130, 220}, {139, 220}, {140, 230}, {149, 230},
                            {150, 240}};
  for (bool guitar : {true, false}) {
    panel().guitaroff->setVisible(!guitar);
    for (const BandCase& c : cases) {
      knobAt(c.knob);
      const std::string band = std::to_string(c.band);
      // The palmas names are the same ones alegrias uses; just the guitar prefix belongs to the
      // palo.
      const std::string expected =
          guitar ? "Sosc" + band : (c.band <= 160 ? "PalmasAlegrias" : "PalmasBulerias") + band;
      EXPECT_EQ(app.nameOf(panel().SonidoSoloCompas), expected) << "knob " << c.knob;
    }
  }
  EXPECT_EQ(panel().minima->text(), "100");
}

TEST_F(SoloCompasPanelTest, TheKnobMapsToTempoWithTheFadersFactor) {
  enter("botonalegrias");
  AppRoot& root = app.app();
  // The knob counts in whole levels before it is scaled. 0.5 becomes 1 and gives 120.8, so 121;
  // scaled as it is, it would give 120.4 and stay at 120 like 0.49.
  for (auto [knob, tempo] : {std::pair{0.0, 120}, {0.49, 120}, {0.5, 121}, {149.0, 239}, {150.0, 240}}) {
    knobAt(knob);
    EXPECT_EQ(root.loopPatterns.velocidadactualsolocompas, tempo) << knob;
    EXPECT_EQ(soloCompasTempo(knob, 120, 240), tempo);
  }
}

TEST_F(SoloCompasPanelTest, AnotherPaloKeepsTheRangeAndTheChoice) {
  enter("botonalegrias");
  knobAt(75);
  AppRoot& root = app.app();
  // With a palo that is neither of the two above, moving the knob to 0 chooses nothing new: the
  // recording stays the one for knob 75, whose tempo 180 falls in band 170.
  root.shell.palocantes = TablaoPalo{1000};
  knobAt(0);
  EXPECT_EQ(root.loopPatterns.velocidadminimasolocompas, 120);
  EXPECT_EQ(app.nameOf(panel().SonidoSoloCompas), "Alsc170");
  EXPECT_EQ(panel().displayvelocidadsolocompas->text(), "170");
}

TEST_F(SoloCompasPanelTest, PlayStartsTheChosenRecording300msLaterAndStopSilencesIt) {
  enter("botonalegrias");
  knobAt(0);
  tapPlayStop();
  EXPECT_FALSE(panel().playsolocompas->visible());
  const double clicked = app.driver.nowMs();
  app.driver.runMs(600);
  // The two windows leave 20 ms free on either side of the 300 ms mark. The icon has changed by
  // then, so it does not tell whether sound has begun.
  EXPECT_EQ(app.peakHeard(clicked, clicked + 280), 0.0f);
  // Equality matters: two loops at once would reach twice this level.
  EXPECT_EQ(app.peakHeard(clicked + 320, clicked + 600), kLoopLevel);
  EXPECT_TRUE(panel().canalsolocompas->playing());

  tapPlayStop();
  EXPECT_TRUE(panel().playsolocompas->visible());
  const double stopped = app.driver.nowMs();
  app.driver.runMs(500);
  EXPECT_EQ(app.peakHeard(stopped, stopped + 500), 0.0f);
}

TEST_F(SoloCompasPanelTest, AStopWithin300msWithdrawsTheStart) {
  enter("botonalegrias");
  tapPlayStop();
  tapPlayStop();
  EXPECT_TRUE(panel().playsolocompas->visible());
  const double stopped = app.driver.nowMs();
  // Runs well past the 300 ms mark, where a start that had not been withdrawn would be heard.
  app.driver.runMs(800);
  EXPECT_EQ(app.peakHeard(stopped, stopped + 800), 0.0f);
  EXPECT_TRUE(panel().playsolocompas->visible());
}

// Play, stop, play within 300 ms; two guitar toggles while playing; a release
// over the knob while a start waits: each time one loop, never two.
TEST_F(SoloCompasPanelTest, QuickTapsNeverLeaveTwoLoopsPlaying) {
  enter("botonalegrias");
  tapPlayStop();
  tapPlayStop();
  // Play, stop, play: the first start must be gone, or it would sound together with the third
  // tap's.
  tapPlayStop();
  double from = app.driver.nowMs();
  app.driver.runMs(800);
  EXPECT_EQ(app.peakHeard(from, from + 800), kLoopLevel);

  app.driver.tap("fader/botonguitaroff");
  app.driver.tap("fader/botonguitaroff");
  from = app.driver.nowMs();
  app.driver.runMs(800);
  EXPECT_EQ(app.peakHeard(from, from + 800), kLoopLevel);
  // Two toggles cancel out, so the guitar is back on.
  EXPECT_FALSE(panel().guitaroff->visible());

  app.driver.tap("fader/botonguitaroff");
  // The toggle has left a start waiting and the release starts a loop at once; the waiting one
  // must not add a second.
  app.driver.release("fader/slider");
  from = app.driver.nowMs();
  app.driver.runMs(800);
  EXPECT_EQ(app.peakHeard(from, from + 800), kLoopLevel);
}

TEST_F(SoloCompasPanelTest, AGuitarToggleWhilePlayingRestartsWithPalmasAlone) {
  enter("botonalegrias");
  knobAt(0);
  tapPlayStop();
  app.driver.runMs(400);
  app.driver.tap("fader/botonguitaroff");
  EXPECT_TRUE(panel().guitaroff->visible());
  // Longer than the 300 ms wait, so the restart has happened before the channel is checked.
  app.driver.runMs(400);
  EXPECT_EQ(app.nameOf(panel().SonidoSoloCompas), "PalmasAlegrias120");
  EXPECT_TRUE(panel().canalsolocompas->playing());
}

TEST_F(SoloCompasPanelTest, AGuitarToggleWhileStoppedOnlyFlipsTheOverlay) {
  enter("botonalegrias");
  app.driver.tap("fader/botonguitaroff");
  const double from = app.driver.nowMs();
  app.driver.runMs(600);
  EXPECT_TRUE(panel().guitaroff->visible());
  EXPECT_TRUE(panel().playsolocompas->visible());
  EXPECT_EQ(app.peakHeard(from, from + 600), 0.0f);
}

TEST_F(SoloCompasPanelTest, DraggingSilencesAndAReleaseOverTheKnobRestartsAtOnce) {
  enter("botonalegrias");
  knobAt(0);
  tapPlayStop();
  app.driver.runMs(400);
  const plat::Point knob = app.driver.centreOf("fader/slider");
  app.driver.pressAt(knob);
  EXPECT_EQ(panel().slider->buttonflag, 1);
  // Three stage units move the knob by one, so 150 on the stage takes it from 0 to 50.
  app.driver.moveTo({knob.x + 3 * 50, knob.y});
  app.driver.runFrames(2);
  EXPECT_NEAR(panel().slider->x(), 50, 1e-9);
  const double released = app.driver.nowMs();
  app.driver.releaseAt({knob.x + 3 * 50, knob.y});
  EXPECT_EQ(panel().slider->buttonflag, 0);
  EXPECT_EQ(panel().presstageamplitude1, 0);
  EXPECT_TRUE(panel().canalsolocompas->playing());
  // Shorter than the play button's 300 ms wait, so sound in this window means the release started
  // it without waiting.
  app.driver.runMs(100);
  EXPECT_EQ(app.peakHeard(released, released + 100), kLoopLevel);
}

TEST_F(SoloCompasPanelTest, ATrackTapMovesTheKnobAndLeavesThePanelSilentWithTheIconHidden) {
  enter("botonalegrias");
  tapPlayStop();
  app.driver.runMs(400);
  const plat::Point track = app.driver.centreOf("fader/botonspeed");
  app.driver.tapAt({430, track.y});
  app.driver.runFrames(1);
  EXPECT_EQ(panel().slider->x(), slideramplitude_85::kMaxX);
  EXPECT_EQ(app.nameOf(panel().SonidoSoloCompas), "Alsc240");
  const double from = app.driver.nowMs();
  app.driver.runMs(500);
  EXPECT_EQ(app.peakHeard(from, from + 500), 0.0f);
  EXPECT_FALSE(panel().playsolocompas->visible());
  // The icon stayed hidden, so the panel still counts as playing: this tap stops it and brings the
  // icon back instead of starting a loop.
  tapPlayStop();
  EXPECT_TRUE(panel().playsolocompas->visible());
}

TEST_F(SoloCompasPanelTest, TheChannelKeepsFullVolumeWhateverTheVolumeFader) {
  enter("botonalegrias");
  tapPlayStop();
  app.driver.runMs(400);
  // Extra frames give anything that sets the volume frame by frame its turn before the check.
  app.driver.runFrames(5);
  EXPECT_EQ(panel().canalsolocompas->volumeTransform().volume, 1.0);
}

}  // namespace
}  // namespace velzora
