/*
 * Follows the compás player through taps and direct calls: choosing instruments, Soleá's separate
 * icon set, and the metronome with its accents. Each test starts its own CompasApp, acts on it,
 * then compares the LoopPlayer flags, the icons' colours and visibility, and what is heard.
 * silentFor and soundsFor are order-dependent, since a start is expected to be silent for a moment
 * before its loop sounds. Press and release are sent separately where each has its own effect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "compas_test_app.h"

namespace velzora {
namespace {

using compas_testing::CompasApp;

// One instrument button with the flag it sets and the icons it lights. Members are named by
// pointer because the cases are built before any app exists; each test applies them to its own
// app.
struct InstrumentCase {
  std::string button;
  bool LoopPlayer::*flag;
  std::vector<plat::Clip* CompasPlayer::*> selected;
};

// Found by GoogleTest through argument lookup, so a failing case is printed as its button name and
// not as a dump of the struct's bytes.
void PrintTo(const InstrumentCase& c, std::ostream* os) { *os << c.button; }

class InstrumentTest : public ::testing::TestWithParam<InstrumentCase> {};

std::vector<plat::Clip* CompasPlayer::*> allIcons() {
  return {&CompasPlayer::IconoPalmass, &CompasPlayer::IconoPalmass2, &CompasPlayer::IconoCajons, &CompasPlayer::IconoNudilloss,
          &CompasPlayer::IconoPalmasyCajons};
}

// The play button is never tapped: choosing an instrument while a palo is open and stopped has to
// start the loop by itself.
TEST_P(InstrumentTest, WhileStoppedSelectsAndStartsThePlayer) {
  const InstrumentCase& c = GetParam();
  CompasApp t;
  AppRoot& app = t.app();
  t.driver.tap("botontangos");
  t.driver.tap(c.button);

  // Comparing each flag with the case's own shows that the choice is exclusive: one flag is true
  // and the other three are false.
  for (bool LoopPlayer::*flag : {&LoopPlayer::PalmasyCajon, &LoopPlayer::Palmas, &LoopPlayer::Cajon, &LoopPlayer::Nudillos})
    EXPECT_EQ(app.loopPlayer.*flag, flag == c.flag);
  for (plat::Clip* CompasPlayer::*icon : allIcons()) {
    // More than one icon can be lit: BotonCajon colours both IconoCajons and IconoPalmass2.
    const bool selected = std::find(c.selected.begin(), c.selected.end(), icon) != c.selected.end();
    EXPECT_EQ((app.compasPlayer.*icon)->colorTransform(), selected ? app.shell.ponercolor : app.shell.quitarcolor) << (app.compasPlayer.*icon)->name();
  }
  EXPECT_TRUE(app.compasPlayer.moviestop->visible());
  EXPECT_FALSE(app.compasPlayer.movieplay->visible());
  // The start is delayed, so the first 400 ms must be silent and the sound must come within the
  // next 400. Swapping these two lines would break the test.
  EXPECT_TRUE(t.silentFor(400));
  EXPECT_TRUE(t.soundsFor(400));
}

// The button name becomes part of the test name, where GoogleTest accepts only letters, digits and
// underscores, so a path with a slash could not be used here.
INSTANTIATE_TEST_SUITE_P(
    EveryInstrument, InstrumentTest,
    ::testing::Values(InstrumentCase{"BotonPalmas", &LoopPlayer::Palmas, {&CompasPlayer::IconoPalmass}},
                      InstrumentCase{"BotonCajon", &LoopPlayer::Cajon, {&CompasPlayer::IconoCajons, &CompasPlayer::IconoPalmass2}},
                      InstrumentCase{"BotonNudillos", &LoopPlayer::Nudillos, {&CompasPlayer::IconoNudilloss}},
                      InstrumentCase{"BotonPalmasyCajon", &LoopPlayer::PalmasyCajon, {&CompasPlayer::IconoPalmasyCajons}}),
    [](const ::testing::TestParamInfo<InstrumentCase>& param) { return param.param.button; });

TEST(Accompaniment, WhilePlayingSwitchesWithoutARestart) {
  CompasApp t;
  AppRoot& app = t.app();
  t.driver.tap("botonalegrias");
  t.driver.tap("movieplay/botonplay");
  // Long enough to get past the delayed start, so the channel read next belongs to a loop that is
  // already sounding.
  t.driver.runMs(600);
  auto channel = app.danceList.canal[1];
  t.driver.tap("BotonNudillos");
  EXPECT_TRUE(app.loopPlayer.Nudillos);
  // The same channel keeps sounding: no stop and no new start.
  EXPECT_EQ(app.danceList.canal[1], channel);
  EXPECT_TRUE(t.soundsFor(200));
}

// No palo has been opened, so there is no loop to start: the flag changes, but the stop button
// stays hidden and nothing sounds for a full second.
TEST(Accompaniment, OnThePaloListOnlyChangesTheChoice) {
  CompasApp t;
  AppRoot& app = t.app();
  t.driver.tap("BotonPalmas");
  EXPECT_TRUE(app.loopPlayer.Palmas);
  EXPECT_FALSE(app.compasPlayer.moviestop->visible());
  EXPECT_TRUE(t.silentFor(1000));
}

TEST(Accompaniment, OpeningThePaloListReturnsToPalmasYCajon) {
  CompasApp t;
  AppRoot& app = t.app();
  t.driver.tap("botonalegrias");
  // This tap moves the choice away from the default and, with a palo open and stopped, also starts
  // playing. The silence at the end therefore covers the stop as well as the reset.
  t.driver.tap("BotonNudillos");
  t.driver.tap("BotonPalo");
  EXPECT_TRUE(app.loopPlayer.PalmasyCajon);
  EXPECT_FALSE(app.loopPlayer.Nudillos);
  EXPECT_EQ(app.compasPlayer.IconoPalmasyCajons->colorTransform(), app.shell.ponercolor);
  EXPECT_TRUE(t.silentFor(1000));
}

TEST(Accompaniment, SoleaHasItsOwnSet) {
  CompasApp t;
  AppRoot& app = t.app();
  t.driver.tap("botonsolea");
  t.driver.runFrames(1);
  EXPECT_FALSE(app.compasPlayer.BotonPalmasyCajon->visible());
  EXPECT_FALSE(app.compasPlayer.IconoCajons->visible());
  EXPECT_TRUE(app.compasPlayer.IconoPalmass2->visible());
  // Soleá takes the combined icon's colour away with quitarcolordeltodo, a different transform
  // from the quitarcolor used for icons that are merely not selected.
  EXPECT_EQ(app.compasPlayer.IconoPalmasyCajons->colorTransform(), app.shell.quitarcolordeltodo);
  EXPECT_EQ(app.compasPlayer.IconoPalmass->colorTransform(), app.shell.ponercolor);
  EXPECT_EQ(app.compasPlayer.textocajon->text(), "Sordas");
  // The release of the palo button was not part of this path: the start flag stands.
  EXPECT_TRUE(app.loopPlayer.PalmasyCajon);

  // Going back through the list to another palo has to undo each Soleá change: the combined button
  // returns, the second palmas icon goes, and the label reads "Cajón" again.
  t.driver.tap("BotonPalo");
  t.driver.tap("botontientos");
  t.driver.runFrames(1);
  EXPECT_TRUE(app.compasPlayer.BotonPalmasyCajon->visible());
  EXPECT_FALSE(app.compasPlayer.IconoPalmass2->visible());
  EXPECT_EQ(app.compasPlayer.textocajon->text(), "Cajón");
}

// Soleá's second palmas icon goes with the compás player's other icons: on
// the dance builder, reached from a Soleá loop, no palmas icon floats.
TEST(Accompaniment, SoleasSecondPalmasIconLeavesWithTheOtherIcons) {
  // The ASSERTs along the route confirm that each screen was really reached, and that the ordinary
  // palmas icon is hidden; without them the last check could pass or fail on the wrong screen.
  CompasApp t;
  AppRoot& app = t.app();
  t.driver.tap("botonsolea");
  t.driver.runFrames(1);
  ASSERT_TRUE(app.compasPlayer.IconoPalmass2->visible());
  t.driver.tap("botonmenu");
  t.driver.runFrames(20);
  t.driver.tap("BotonHome1");
  t.driver.runFrames(2);
  ASSERT_TRUE(app.shellScreens.homemovieclip->visible());
  t.driver.tap("homemovieclip/botonsolea");
  t.driver.runFrames(2);
  ASSERT_FALSE(app.shellScreens.homemovieclip->visible());
  ASSERT_FALSE(app.compasPlayer.IconoPalmass->visible()) << "the dance builder shows none of the compás player's icons";
  EXPECT_FALSE(app.compasPlayer.IconoPalmass2->visible());
}

// A loop pattern of Soleá leaves Soleá's own set: the cajón tile, labelled
// "Cajón" again, shows its cajón drawing, not an empty tile.
TEST(Accompaniment, ASoleaLoopPatternGivesTheCajonTileItsDrawingBack) {
  CompasApp t;
  AppRoot& app = t.app();
  t.driver.tap("botonsolea");
  t.driver.runFrames(1);
  t.driver.tap("mas/botonmas");
  t.driver.runFrames(10);
  t.driver.tap("Loopssolea/patron2");
  t.driver.runFrames(2);
  // Confirms that the pattern tap was taken. Otherwise the checks below would be reading the state
  // left by the plain Soleá loop.
  ASSERT_EQ(number(app.loopPlayer.palo), 102);
  EXPECT_EQ(app.compasPlayer.textocajon->text(), "Cajón");
  EXPECT_FALSE(app.compasPlayer.IconoPalmass2->visible());
  EXPECT_TRUE(app.compasPlayer.IconoCajons->visible());
}

// Alegrías is set playing first, so entering the metronome has to replace a running loop and stop
// it. The state is read between press and release because the press alone performs the entry; the
// release must then leave the player silent.
TEST(Metronome, FirstEntryLoadsAccentOneStopped) {
  CompasApp t;
  AppRoot& app = t.app();
  t.driver.tap("botonalegrias");
  t.driver.tap("movieplay/botonplay");
  t.driver.tap("botonmenu");
  t.driver.runFrames(10);
  t.driver.press("BotonMetronomo");

  EXPECT_EQ(number(app.loopPlayer.palo), 20);
  EXPECT_EQ(t.sampleName(), "AudioMetronomo1160");
  EXPECT_EQ(app.compasPlayer.Titulo->text(), "Metrónomo");
  EXPECT_EQ(app.loopPlayer.velocidadminima, 60);
  EXPECT_EQ(app.loopPlayer.velocidadmaxima, 260);
  EXPECT_EQ(app.loopPlayer.velocidadinicial, 160);
  // The knob sits mid-track: (160 − 60) / (260 − 60) is one half, and half of the 150 px travel is
  // 75. Changing any of the three tempos above moves this value.
  EXPECT_DOUBLE_EQ(app.loopPlayer.fader1->slider->x(), 75);
  EXPECT_TRUE(app.loopPlayer.Acento[1]);
  EXPECT_FALSE(app.loopPlayer.Acento[2] || app.loopPlayer.Acento[3] || app.loopPlayer.Acento[4]);
  EXPECT_TRUE(app.compasPlayer.metronomoactivado);
  EXPECT_FALSE(app.compasSideMenu.menusube);
  EXPECT_EQ(app.compasSideMenu.botonquitarmenu->x(), -500);
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(app.compasPlayer.BotonAcento[std::size_t(n)]->y(), 400);
    EXPECT_EQ(app.compasPlayer.Imagen2Acento[std::size_t(n)]->y(), 400);
  }
  EXPECT_TRUE(app.compasPlayer.movieplay->visible());
  EXPECT_FALSE(app.compasPlayer.moviestop->visible());
  t.driver.release("BotonMetronomo");
  EXPECT_TRUE(t.silentFor(1000));
  EXPECT_TRUE(app.compasPlayer.TextoAcento2->visible());
}

// The two halves of a tap do different work: the press selects the accent and silences, the
// release starts the sound after its delay. Holding the button must therefore stay silent however
// the player stood before.
TEST(Metronome, AnAccentPressSilencesAndItsReleaseRestarts) {
  CompasApp t;
  AppRoot& app = t.app();
  app.compasPlayer.mostrarmetronomo();
  t.driver.runFrames(1);
  t.driver.press("BotonAcento3");
  EXPECT_TRUE(app.loopPlayer.Acento[3]);
  EXPECT_FALSE(app.loopPlayer.Acento[1]);
  EXPECT_EQ(app.compasPlayer.Imagen2Acento[3]->colorTransform(), app.shell.ponercolor);
  EXPECT_EQ(app.compasPlayer.Imagen2Acento[1]->colorTransform(), app.shell.quitarcolor);
  // The stop button already shows during the press, although nothing sounds until after the
  // release.
  EXPECT_TRUE(app.compasPlayer.moviestop->visible());
  EXPECT_TRUE(t.silentFor(300));
  t.driver.release("BotonAcento3");
  EXPECT_TRUE(t.silentFor(450));
  EXPECT_TRUE(t.soundsFor(300));

  // Pressed again while playing: silent at once.
  t.driver.press("BotonAcento2");
  EXPECT_TRUE(t.silentFor(300));
  t.driver.release("BotonAcento2");
}

// Entering the metronome again switches accent 1 on without clearing the accent chosen earlier, so
// two flags are true at once. On a first entry accent 1 stands alone.
TEST(Metronome, ReentryKeepsTheLastAccentBesideAccentOne) {
  CompasApp t;
  AppRoot& app = t.app();
  app.compasPlayer.mostrarmetronomo();
  app.compasPlayer.acento(3);
  app.compasPlayer.mostrarpalo();
  app.compasPlayer.mostrarmetronomo();
  EXPECT_TRUE(app.loopPlayer.Acento[1]);
  EXPECT_TRUE(app.loopPlayer.Acento[3]);
  EXPECT_EQ(app.compasPlayer.Imagen2Acento[3]->colorTransform(), app.shell.ponercolor);
}

// A second entry while the metronome is already on must not run the first-entry setup again: that
// would return the tempo to 160 and stop the sound. Only the view changes, with reloj back at 1.
TEST(Metronome, EntryWhileOnKeepsTitleTempoAndSound) {
  CompasApp t;
  AppRoot& app = t.app();
  app.compasPlayer.mostrarmetronomo();
  app.compasPlayer.playaction();
  t.driver.runMs(700);
  app.compasPlayer.mostrarreloj();
  // The far end of the track, which stands for the maximum: 60 + 200 × 150 / 150 = 260, clearly
  // different from the initial 160 that a repeated setup would restore.
  app.loopPlayer.fader1->slider->setX(150);
  t.driver.runFrames(1);
  app.compasPlayer.mostrarmetronomo();
  EXPECT_EQ(app.compasPlayer.reloj, 1);
  EXPECT_EQ(app.compasPlayer.Titulo->text(), "Metrónomo");
  EXPECT_EQ(app.loopPlayer.velocidadactual, 260);
  EXPECT_TRUE(t.soundsFor(200));
}

}  // namespace
}  // namespace velzora
