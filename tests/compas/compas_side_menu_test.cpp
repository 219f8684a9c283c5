#include <gtest/gtest.h>

#include <array>

#include "compas_test_app.h"

namespace velzora {
namespace {

using compas_testing::CompasApp;

std::array<plat::Button*, 4> entries(AppRoot& app) {
  return {app.BotonMetronomo, app.BotonReloj, app.Botonmaspalos, app.BotonHome1};
}

TEST(SideMenu, SlidesInAndShowsTheVolumeFaderOnceBelow390) {
  CompasApp t;
  AppRoot& app = t.app();
  ASSERT_EQ(app.instanciamenu->x(), 700);
  t.driver.press("botonmenu");
  EXPECT_TRUE(app.menusube);
  EXPECT_EQ(app.botonquitarmenu->x(), 0);
  t.driver.release("botonmenu");

  t.driver.runFrames(1);
  EXPECT_EQ(app.instanciamenu->x(), 660);
  for (auto* entry : entries(app)) EXPECT_EQ(entry->x(), 260);
  t.driver.runFrames(6);
  EXPECT_EQ(app.instanciamenu->x(), 420);
  EXPECT_FALSE(app.danceList.fader2->visible());
  t.driver.runFrames(1);
  EXPECT_EQ(app.instanciamenu->x(), 380);
  t.driver.runFrames(1);
  EXPECT_TRUE(app.danceList.fader2->visible());
  t.driver.runFrames(5);
  EXPECT_EQ(app.instanciamenu->x(), 380);
}

TEST(SideMenu, TheCloserSlidesItOut) {
  CompasApp t;
  AppRoot& app = t.app();
  app.mostrarmenu();
  t.driver.runFrames(10);
  t.driver.tapAt({100, 900});  // beside the entries: the closer
  EXPECT_FALSE(app.menusube);
  t.driver.runFrames(1);
  EXPECT_EQ(app.botonquitarmenu->x(), 2000);
  for (auto* entry : entries(app)) EXPECT_EQ(entry->x(), 2000);
  EXPECT_FALSE(app.danceList.fader2->visible());
  t.driver.runFrames(10);
  EXPECT_EQ(app.instanciamenu->x(), 700);
}

TEST(SideMenu, OpeningAndAtOnceClosingTurnsBackOnTheNextFrame) {
  CompasApp t;
  AppRoot& app = t.app();
  app.mostrarmenu();
  t.driver.runFrames(2);
  ASSERT_EQ(app.instanciamenu->x(), 620);
  app.quitarmenu();
  EXPECT_EQ(app.botonquitarmenu->x(), -500);
  t.driver.runFrames(1);
  EXPECT_EQ(app.instanciamenu->x(), 660);
  EXPECT_EQ(app.botonquitarmenu->x(), 2000);
  EXPECT_EQ(app.BotonReloj->x(), 2000);
}

TEST(SideMenu, MarkersFollowTheView) {
  CompasApp t;
  AppRoot& app = t.app();
  t.driver.runFrames(1);
  EXPECT_FALSE(app.instanciamenu->nubemetronomo->visible());
  EXPECT_TRUE(app.instanciamenu->nubereloj->visible());  // the palo list shows
  app.cargarpalo(paloEntry(PaloIndex::Alegrias));
  t.driver.runFrames(1);
  EXPECT_FALSE(app.instanciamenu->nubereloj->visible());
  app.mostrarmetronomo();
  t.driver.runFrames(1);
  EXPECT_TRUE(app.instanciamenu->nubemetronomo->visible());
  EXPECT_TRUE(app.instanciamenu->nubereloj->visible());
}

TEST(SideMenu, ShowsTheVersionAndACreditsDoubleClick) {
  CompasApp t;
  AppRoot& app = t.app();
  EXPECT_EQ(app.instanciamenu->textoversion->text(), app.version);
  EXPECT_FALSE(app.version.empty());
  app.mostrarmenu();
  t.driver.runFrames(10);
  EXPECT_FALSE(app.instanciamenu->bexta->visible());
  t.driver.tap("instanciamenu/copyright");
  EXPECT_FALSE(app.instanciamenu->bexta->visible());
  t.driver.runMs(1000);
  t.driver.doubleTap("instanciamenu/copyright");
  EXPECT_TRUE(app.instanciamenu->bexta->visible());
  t.driver.doubleTap("instanciamenu/copyright");
  EXPECT_TRUE(app.instanciamenu->bexta->visible());
}

}  // namespace
}  // namespace velzora
