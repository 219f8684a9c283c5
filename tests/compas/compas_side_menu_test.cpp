/*
 * Follows the side menu frame by frame as it slides in and out. Opening and closing just set the
 * direction; the frames then move the panel and place the entries, the closer and the volume
 * fader, so the tests advance an exact number of frames before reading positions. The markers and
 * the credits on the panel are checked in the same way.
 */
#include <gtest/gtest.h>

#include <array>

#include "compas_test_app.h"

namespace velzora {
namespace {

using compas_testing::CompasApp;

std::array<plat::Button*, 4> entries(AppRoot& app) {
  return {app.compasSideMenu.BotonMetronomo, app.compasSideMenu.BotonReloj, app.compasSideMenu.Botonmaspalos, app.compasSideMenu.BotonHome1};
}

// The panel moves 40 a frame from 700: 660 after one, 420 after seven, 380 after eight, where it
// stops. The fader is still hidden at 420 and is checked as shown one frame after x has dropped
// below 390. The entries don't slide; they stand at 260 from the first frame.
TEST(SideMenu, SlidesInAndShowsTheVolumeFaderOnceBelow390) {
  CompasApp t;
  AppRoot& app = t.app();
  ASSERT_EQ(app.compasSideMenu.instanciamenu->x(), 700);
  t.driver.press("botonmenu");
  EXPECT_TRUE(app.compasSideMenu.menusube);
  EXPECT_EQ(app.compasSideMenu.botonquitarmenu->x(), 0);
  t.driver.release("botonmenu");

  t.driver.runFrames(1);
  EXPECT_EQ(app.compasSideMenu.instanciamenu->x(), 660);
  for (auto* entry : entries(app)) EXPECT_EQ(entry->x(), 260);
  t.driver.runFrames(6);
  EXPECT_EQ(app.compasSideMenu.instanciamenu->x(), 420);
  EXPECT_FALSE(app.danceList.fader2->visible());
  t.driver.runFrames(1);
  EXPECT_EQ(app.compasSideMenu.instanciamenu->x(), 380);
  t.driver.runFrames(1);
  EXPECT_TRUE(app.danceList.fader2->visible());
  t.driver.runFrames(5);
  EXPECT_EQ(app.compasSideMenu.instanciamenu->x(), 380);
}

// One frame after the tap the closer and the entries are already away at 2000, while the panel
// still needs eight frames of 40 to get from 380 back to 700.
TEST(SideMenu, TheCloserSlidesItOut) {
  CompasApp t;
  AppRoot& app = t.app();
  app.compasSideMenu.mostrarmenu();
  t.driver.runFrames(10);
  t.driver.tapAt({100, 900});  // beside the entries: the closer
  EXPECT_FALSE(app.compasSideMenu.menusube);
  t.driver.runFrames(1);
  EXPECT_EQ(app.compasSideMenu.botonquitarmenu->x(), 2000);
  for (auto* entry : entries(app)) EXPECT_EQ(entry->x(), 2000);
  EXPECT_FALSE(app.danceList.fader2->visible());
  t.driver.runFrames(10);
  EXPECT_EQ(app.compasSideMenu.instanciamenu->x(), 700);
}

// Closing at 620 must not wait for the panel to arrive: the next frame already moves it back to
// 660. The closer goes to -500 at once and to 2000 on that frame.
TEST(SideMenu, OpeningAndAtOnceClosingTurnsBackOnTheNextFrame) {
  CompasApp t;
  AppRoot& app = t.app();
  app.compasSideMenu.mostrarmenu();
  t.driver.runFrames(2);
  ASSERT_EQ(app.compasSideMenu.instanciamenu->x(), 620);
  app.compasSideMenu.quitarmenu();
  EXPECT_EQ(app.compasSideMenu.botonquitarmenu->x(), -500);
  t.driver.runFrames(1);
  EXPECT_EQ(app.compasSideMenu.instanciamenu->x(), 660);
  EXPECT_EQ(app.compasSideMenu.botonquitarmenu->x(), 2000);
  EXPECT_EQ(app.compasSideMenu.BotonReloj->x(), 2000);
}

// The markers are set by the frame, not by the calls that change the view, hence one frame after
// each change.
TEST(SideMenu, MarkersFollowTheView) {
  CompasApp t;
  AppRoot& app = t.app();
  t.driver.runFrames(1);
  EXPECT_FALSE(app.compasSideMenu.instanciamenu->nubemetronomo->visible());
  EXPECT_TRUE(app.compasSideMenu.instanciamenu->nubereloj->visible());  // the palo list shows
  app.compasPlayer.cargarpalo(paloEntry(PaloIndex::Alegrias));
  t.driver.runFrames(1);
  EXPECT_FALSE(app.compasSideMenu.instanciamenu->nubereloj->visible());
  app.compasPlayer.mostrarmetronomo();
  t.driver.runFrames(1);
  EXPECT_TRUE(app.compasSideMenu.instanciamenu->nubemetronomo->visible());
  EXPECT_TRUE(app.compasSideMenu.instanciamenu->nubereloj->visible());
}

TEST(SideMenu, ShowsTheVersionAndACreditsDoubleClick) {
  CompasApp t;
  AppRoot& app = t.app();
  EXPECT_EQ(app.compasSideMenu.instanciamenu->textoversion->text(), app.shell.version);
  EXPECT_FALSE(app.shell.version.empty());
  app.compasSideMenu.mostrarmenu();
  t.driver.runFrames(10);
  EXPECT_FALSE(app.compasSideMenu.instanciamenu->bexta->visible());
  t.driver.tap("instanciamenu/copyright");
  EXPECT_FALSE(app.compasSideMenu.instanciamenu->bexta->visible());
  // Lets the single tap grow old, so that it can't pair with the first tap of the double tap
  // below.
  t.driver.runMs(1000);
  t.driver.doubleTap("instanciamenu/copyright");
  EXPECT_TRUE(app.compasSideMenu.instanciamenu->bexta->visible());
  // A second double tap leaves the credits open; it doesn't toggle them.
  t.driver.doubleTap("instanciamenu/copyright");
  EXPECT_TRUE(app.compasSideMenu.instanciamenu->bexta->visible());
}

}  // namespace
}  // namespace velzora
