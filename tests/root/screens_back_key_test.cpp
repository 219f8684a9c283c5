/*
 * Presses the back key through driver.back() in both modes and checks what one press closes and
 * what it leaves for the next. A false result means the press was consumed, and every press here
 * expects it, even where the root itself leaves the key to the karaoke. Each case starts from a
 * fresh ScreensApp, enters a mode by a home screen button, opens layers by calls or by writing the
 * app's fields, then presses back. Where there are two presses, the second works on the state the
 * first one left, so their order matters.
 */
#include "screens_app.h"

namespace velzora::screens_test {
namespace {

// In the compás player the palo list shows at start; the home screen lies over it.
TEST(ScreensBackKey, CompasPaloListGoesHomeAndIsAlwaysConsumed) {
  ScreensApp s;
  AppRoot& app = s.app();
  s.tapHome("botonvelzora");
  // The list is checked by x because its buttons are moved rather than hidden: 170 is this
  // button's place in the list, and 3000 is where it is parked when the list is away.
  ASSERT_EQ(app.compasPlayer.paloListButton("botonalegrias")->x(), 170);
  EXPECT_FALSE(s.driver.back());
  EXPECT_TRUE(app.shellScreens.homemovieclip->visible());
  EXPECT_TRUE(app.shellScreens.tapatablao->visible());
  EXPECT_EQ(app.compasPlayer.paloListButton("botonalegrias")->x(), 170) << "the palo list stays";
  EXPECT_FALSE(s.driver.back()) << "on the home screen too";
}

// The first press leaves the metronome for the palo list without going home, and the second press
// goes home from that list.
TEST(ScreensBackKey, CompasMetronomeFirstReturnsToThePaloListThenHome) {
  ScreensApp s;
  AppRoot& app = s.app();
  s.tapHome("botonvelzora");
  app.compasPlayer.mostrarmetronomo();
  ASSERT_TRUE(app.compasPlayer.metronomoactivado);
  EXPECT_FALSE(s.driver.back());
  EXPECT_FALSE(app.shellScreens.homemovieclip->visible());
  EXPECT_EQ(app.compasPlayer.paloListButton("botonalegrias")->x(), 170);
  // Cleared by hand so that the second press finds the bare palo list and not a metronome still
  // marked as active.
  app.compasPlayer.metronomoactivado = false;  // the palo list's own reset leaves it to the next choice
  EXPECT_FALSE(s.driver.back());
  EXPECT_TRUE(app.shellScreens.homemovieclip->visible());
}

// The open loops panel is built by hand: its flag on, the alegrías loops shown and the `mas`
// button hidden. One press must undo all three and stay in the compás player.
TEST(ScreensBackKey, CompasLoopPanelsCloseAndTheLoopsButtonShows) {
  ScreensApp s;
  AppRoot& app = s.app();
  s.tapHome("botonvelzora");
  app.loopPatterns.loopactivado = true;
  app.loopPatterns.Loopsalegrias->setVisible(true);
  app.loopPatterns.mas->setVisible(false);
  // With the button away from 170 the state is not that of the palo list at rest, from which a
  // press would go home.
  app.compasPlayer.paloListButton("botonalegrias")->setX(3000);
  EXPECT_FALSE(s.driver.back());
  EXPECT_FALSE(app.loopPatterns.loopactivado);
  EXPECT_FALSE(app.loopPatterns.Loopsalegrias->visible());
  EXPECT_TRUE(app.loopPatterns.mas->visible());
  EXPECT_FALSE(app.shellScreens.homemovieclip->visible());
}

// With reloj at 2 the presses are staged. The first clears menusube and touches nothing else, and
// the second takes reloj from 2 to 1 and hides the further palos together.
TEST(ScreensBackKey, CompasMenuOverAClockClosesOnlyTheMenuFirst) {
  ScreensApp s;
  AppRoot& app = s.app();
  s.tapHome("botonvelzora");
  app.compasSideMenu.menusube = true;
  app.compasPlayer.reloj = 2;
  app.compasPlayer.maspalos->setVisible(true);
  EXPECT_FALSE(s.driver.back());
  EXPECT_FALSE(app.compasSideMenu.menusube);
  EXPECT_EQ(app.compasPlayer.reloj, 2);
  EXPECT_TRUE(app.compasPlayer.maspalos->visible()) << "the rest waits for the next press";
  EXPECT_FALSE(s.driver.back());
  EXPECT_EQ(app.compasPlayer.reloj, 1);
  EXPECT_FALSE(app.compasPlayer.maspalos->visible());
}

// The same two layers as in the case before, but reloj is not raised to 2, so a single press
// closes both.
TEST(ScreensBackKey, CompasMenuAndFurtherPalosCloseTogether) {
  ScreensApp s;
  AppRoot& app = s.app();
  s.tapHome("botonvelzora");
  app.compasSideMenu.menusube = true;
  app.compasPlayer.maspalos->setVisible(true);
  EXPECT_FALSE(s.driver.back());
  EXPECT_FALSE(app.compasSideMenu.menusube);
  EXPECT_FALSE(app.compasPlayer.maspalos->visible());
}

// Going home by the key is not the same as irahome(): after irahome() the cover is expected to be
// visible, while here tapatablao stays hidden.
TEST(ScreensBackKey, TablaoIdleWithNothingOpenGoesHome) {
  ScreensApp s;
  AppRoot& app = s.app();
  s.tapHome("botonalegrias");
  EXPECT_FALSE(s.driver.back());
  EXPECT_TRUE(app.shellScreens.homemovieclip->visible());
  EXPECT_FALSE(app.shellScreens.tapatablao->visible()) << "the cover is left alone";
  EXPECT_FALSE(s.driver.back()) << "the home screen over the dance builder consumes too";
}

TEST(ScreensBackKey, TablaoPlayingDanceStopsAndLeavesThePress) {
  ScreensApp s;
  AppRoot& app = s.app();
  s.tapHome("botonalegrias");
  app.clipCatalogue.botonspeed->setVisible(false);  // a dance is playing
  // Set beforehand so that the false expected after the press shows that stopping the dance resets
  // the marks.
  app.danceList.done[3] = true;
  EXPECT_FALSE(s.driver.back()) << "the karaoke's handler takes what the root leaves";
  EXPECT_FALSE(app.karaoke.karaokealegrias->visible());
  EXPECT_FALSE(app.shellScreens.homemovieclip->visible());
  EXPECT_TRUE(app.clipCatalogue.botonspeed->visible());
  EXPECT_FALSE(app.danceList.done[3]);
  EXPECT_TRUE(app.loopPatterns.fader->playsolocompas->visible());
}

// Layers of the dance builder do not queue up: the saved dances, the clip information and the
// tutorial all go in one press, and that press does not also go home.
TEST(ScreensBackKey, TablaoClosesSavedDancesAndClipInfoInOnePress) {
  ScreensApp s;
  AppRoot& app = s.app();
  s.tapHome("botonsolea");
  app.savedDances.MiBaile->setVisible(true);
  app.styleBrowser.InfoCantes->setVisible(true);
  app.shellScreens.tutoriales->setVisible(true);
  EXPECT_FALSE(s.driver.back());
  EXPECT_FALSE(app.savedDances.MiBaile->visible());
  EXPECT_FALSE(app.styleBrowser.InfoCantes->visible());
  EXPECT_FALSE(app.shellScreens.tutoriales->visible());
  EXPECT_FALSE(app.shellScreens.homemovieclip->visible());
}

// Run for both palos, 0 for soleá and 1 for alegrías, because closing the panel must bring back
// the compás list of the palo in use.
TEST(ScreensBackKey, TablaoMenuOverSoloCompasClosesTheMenuThenThePanel) {
  for (int palo : {0, 1}) {
    SCOPED_TRACE(palo);
    ScreensApp s;
    AppRoot& app = s.app();
    s.tapHome(palo == 0 ? "botonsolea" : "botonalegrias");
    // The panel is opened before the menu, giving the state of a menu lying over the panel. The
    // first press may then close only the menu.
    app.shellScreens.irasolocompas();
    app.shellScreens.mostrarmenuVantal();
    EXPECT_FALSE(s.driver.back());
    EXPECT_FALSE(app.shell.menusubeVantal);
    EXPECT_TRUE(app.loopPatterns.fader->visible());
    EXPECT_FALSE(s.driver.back());
    EXPECT_FALSE(app.loopPatterns.fader->visible());
    EXPECT_TRUE((palo == 0 ? app.styleBrowser.SoleaCompas : app.styleBrowser.AlegriasCompas)->visible());
    EXPECT_FALSE(app.shellScreens.homemovieclip->visible());
  }
}

// An idle dance builder goes home on back, but a visible karaoke must prevent that: the press ends
// the karaoke and the style screen remains.
TEST(ScreensBackKey, TablaoKaraokeAloneIsLeftToItsPlayer) {
  ScreensApp s;
  AppRoot& app = s.app();
  s.tapHome("botonalegrias");
  app.karaoke.karaokealegrias->setVisible(true);
  EXPECT_FALSE(s.driver.back()) << "the karaoke's own handler takes it";
  EXPECT_FALSE(app.karaoke.karaokealegrias->visible()) << "from its song menu, out of the karaoke";
  EXPECT_FALSE(app.shellScreens.homemovieclip->visible());
}

}  // namespace
}  // namespace velzora::screens_test
