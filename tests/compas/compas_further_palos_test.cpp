/*
 * Walks the list of further palos, whose names borrow the loops and settings of a base palo. A
 * parameterized test runs the whole path for a name: side menu, list, press, delayed title, then
 * play. The base palo's title shows first and a timer replaces it, so checks have to fall on the
 * right side of each clock advance. Two plain tests cover what survives the detour through the
 * list and what happens when presses overlap.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

#include "compas_test_app.h"

namespace velzora {
namespace {

using compas_testing::CompasApp;

// The player passes through two titles: baseTitle right after the press, name once the timer has
// run. Farruca, for example, loads code 6 as "Tientos" and reads "Farruca" 10 ms later.
struct FurtherCase {
  int button;
  std::string name;
  int baseCode;
  std::string baseTitle;
  std::string baseLoop;
};

// Pads to two digits, so 1 gives "boton01" and 18 gives "boton18". The buffer holds exactly seven
// characters and the terminator; a three-digit number would lose its last digit.
std::string buttonName(int n) {
  char name[8];
  std::snprintf(name, sizeof name, "boton%02d", n);
  return name;
}

void PrintTo(const FurtherCase& c, std::ostream* os) { *os << c.name; }

class FurtherPaloTest : public ::testing::TestWithParam<FurtherCase> {};

TEST_P(FurtherPaloTest, LoadsItsBasePaloAndThenTakesTheTitle) {
  const FurtherCase& c = GetParam();
  CompasApp t;
  AppRoot& app = t.app();
  t.driver.tap("botonmenu");
  t.driver.runFrames(10);
  t.driver.press("Botonmaspalos");
  EXPECT_TRUE(app.compasPlayer.maspalos->visible());
  EXPECT_FALSE(app.compasSideMenu.menusube);
  EXPECT_EQ(app.compasPlayer.Titulo->text(), "Palos");
  t.driver.release("Botonmaspalos");
  t.driver.runFrames(10);

  // Pressing without releasing keeps the clock from being advanced by the test, so the base palo's
  // title can still be read before the timer replaces it.
  t.driver.press("maspalos/" + buttonName(c.button));
  EXPECT_FALSE(app.compasPlayer.maspalos->visible());
  EXPECT_EQ(number(app.loopPlayer.palo), c.baseCode);
  EXPECT_EQ(app.compasPlayer.Titulo->text(), c.baseTitle);
  EXPECT_EQ(t.sampleName(), c.baseLoop);
  EXPECT_TRUE(app.loopPatterns.mas->visible());
  EXPECT_TRUE(app.compasPlayer.movieplay->visible());
  t.driver.runMs(10);
  EXPECT_EQ(app.compasPlayer.Titulo->text(), c.name);
  t.driver.release("maspalos/" + buttonName(c.button));
  EXPECT_TRUE(t.silentFor(1000));

  t.driver.tap("movieplay/botonplay");
  EXPECT_TRUE(t.soundsFor(1000));
  EXPECT_EQ(app.compasPlayer.Titulo->text(), c.name);
}

// Cases are named after the button because GoogleTest takes only ASCII letters, digits and
// underscores in a case name, which "Caña" or "Solea x Bulería" would break.
INSTANTIATE_TEST_SUITE_P(
    EveryName, FurtherPaloTest,
    ::testing::Values(FurtherCase{1, "Abandolao", 4, "Bulerías al Golpe", "AudioJaleos12001"},
                      FurtherCase{2, "Alborea", 21, "Bulerías al 12", "AudioBulerias12001"},
                      FurtherCase{3, "Bamberas", 1, "Alegrías", "AudioAlegrias11401"},
                      FurtherCase{4, "Cabales", 5, "Seguiriya", "AudioSeguiriya11801"},
                      FurtherCase{5, "Caña", 1, "Alegrías", "AudioAlegrias11401"},
                      FurtherCase{6, "Cantiñas", 1, "Alegrías", "AudioAlegrias11401"},
                      FurtherCase{7, "Caracoles", 1, "Alegrías", "AudioAlegrias11401"},
                      FurtherCase{8, "Colombiana", 8, "Rumba", "AudioRumba12001"},
                      FurtherCase{9, "Farruca", 6, "Tientos", "AudioTientos10701"},
                      FurtherCase{10, "Garrotín", 6, "Tientos", "AudioTientos10701"},
                      FurtherCase{11, "Mariana", 6, "Tientos", "AudioTientos10701"},
                      FurtherCase{12, "Martinete", 5, "Seguiriya", "AudioSeguiriya11801"},
                      FurtherCase{13, "Mirabrás", 1, "Alegrías", "AudioAlegrias11401"},
                      FurtherCase{14, "Polo", 1, "Alegrías", "AudioAlegrias11401"},
                      FurtherCase{15, "Romance", 1, "Alegrías", "AudioAlegrias11401"},
                      FurtherCase{16, "Solea x Bulería", 1, "Alegrías", "AudioAlegrias11401"},
                      FurtherCase{17, "Taranto", 6, "Tientos", "AudioTientos10701"},
                      FurtherCase{18, "Zambra", 6, "Tientos", "AudioTientos10701"}),
    [](const ::testing::TestParamInfo<FurtherCase>& param) { return buttonName(param.param.button); });

// Nudillos is chosen under Tangos and has to stay selected, with its icon still lit, after the
// list loads another base palo.
TEST(FurtherPalos, TheListKeepsTheChosenAccompaniment) {
  CompasApp t;
  AppRoot& app = t.app();
  t.driver.tap("botontangos");
  t.driver.tap("BotonNudillos");
  app.compasPlayer.iramaspalos();
  EXPECT_TRUE(t.silentFor(1000));
  t.driver.tap("maspalos/boton09");
  EXPECT_TRUE(app.loopPlayer.Nudillos);
  EXPECT_EQ(app.compasPlayer.IconoPalmasyCajons->colorTransform(), app.shell.ponercolor);
}

// Calling maspalos directly loads no base palo, so the title still reads "Palos" at 5 ms. By 15 ms
// it shows entry 11, the later call, and not entry 8.
TEST(FurtherPalos, TwoPressesBeforeTheTimerBothWriteTheSecondName) {
  CompasApp t;
  AppRoot& app = t.app();
  app.compasPlayer.iramaspalos();
  app.compasPlayer.maspalos->maspalos(8);
  app.compasPlayer.maspalos->maspalos(11);
  t.driver.runMs(5);
  EXPECT_EQ(app.compasPlayer.Titulo->text(), "Palos");
  t.driver.runMs(10);
  EXPECT_EQ(app.compasPlayer.Titulo->text(), "Mariana");
}

}  // namespace
}  // namespace velzora
