/*
 * Checks what the home screen's buttons show and hide in each mode, and what irahome() resets on
 * the way back. The palo buttons lead to the dance builder and botonvelzora to the compás player,
 * both on the same stage, so entering one mode has to put away the other's widgets. The logo tells
 * the modes apart, being visible only in the compás player, while the cover tapatablao may also
 * show under the home screen after a return from the dance builder.
 */
#include <initializer_list>
#include <string>

#include "screens_app.h"

namespace velzora::screens_test {
namespace {

TEST(ScreensHome, StartsOverTheCompasPlayer) {
  ScreensApp s;
  EXPECT_TRUE(s.app().shellScreens.homemovieclip->visible());
  EXPECT_TRUE(s.app().shellScreens.logo->visible());
  EXPECT_TRUE(s.app().shellScreens.tapatablao->visible());
}

// A palo button and what it must lead to: the palocantes code, the title and the one style list
// that opens. The two palos do not open the same kind of list: soleá starts on its cante and
// alegrías on its compás.
struct Entry {
  const char* button;
  int palocantes;
  const char* title;
  const char* shownList;
};

TEST(ScreensHome, PaloEntriesSwitchToTheDanceBuilder) {
  for (const Entry& entry : {Entry{"botonsolea", 0, "Solea", "SoleaCante"},
                             Entry{"botonalegrias", 1, "Alegrías", "AlegriasCompas"}}) {
    SCOPED_TRACE(entry.button);
    ScreensApp s;
    AppRoot& app = s.app();
    s.tapHome(entry.button);
    EXPECT_FALSE(app.shellScreens.homemovieclip->visible());
    EXPECT_FALSE(app.shellScreens.logo->visible()) << "Tablao mode";
    EXPECT_FALSE(app.shellScreens.tapatablao->visible());
    EXPECT_FALSE(app.compasPlayer.BotonPalo->visible());
    EXPECT_FALSE(app.compasPlayer.movieplay->visible());
    EXPECT_EQ(number(app.shell.palocantes), entry.palocantes);
    EXPECT_EQ(app.shellScreens.titulotablao->text(), entry.title);
    // All eight lists are compared with the expected name, so a second list left visible fails as
    // surely as a missing one.
    for (const char* list : {"SoleaCante", "SoleaBaile", "SoleaGuitarra", "SoleaCompas", "AlegriasCante",
                             "AlegriasCompas", "AlegriasBaile", "AlegriasGuitarra"})
      EXPECT_EQ(s.driver.get(list).visible(), std::string(list) == entry.shownList) << list;
  }
}

TEST(ScreensHome, CompasEntryShowsThePaloListWithoutPlayOrStop) {
  ScreensApp s;
  AppRoot& app = s.app();
  // The dance builder is entered first because it hides the compás player's widgets, which
  // botonvelzora then has to bring back.
  s.tapHome("botonalegrias");
  app.shellScreens.irahome();
  s.tapHome("botonvelzora");
  EXPECT_FALSE(app.shellScreens.homemovieclip->visible());
  EXPECT_TRUE(app.shellScreens.logo->visible());
  EXPECT_TRUE(app.shellScreens.tapatablao->visible());
  EXPECT_FALSE(app.compasPlayer.movieplay->visible());
  EXPECT_FALSE(app.compasPlayer.moviestop->visible());
  // The element type is spelled out because the widgets are of different classes and no common
  // type could be deduced.
  for (plat::DisplayObject* widget : std::initializer_list<plat::DisplayObject*>{app.compasPlayer.BotonPalo, app.compasPlayer.Titulo, app.compasSideMenu.menu1,
                                      app.compasPlayer.IconoPalmass, app.compasSideMenu.botonmenu, app.compasPlayer.textovelzora[3]})
    EXPECT_TRUE(widget->visible()) << widget->name();
  EXPECT_EQ(number(app.shell.palocantes), 1) << "the dance builder is left as it was";
}

// "vacio" marks an empty slot and "alca01" stands for a clip the user placed. Alegrías followed by
// soleá must give "vacio", while alegrías followed by alegrías keeps "alca01".
TEST(ScreensHome, ChangingTheTablaoPaloEmptiesTheDanceList) {
  struct Case {
    const char* first;
    const char* second;
    bool kept;
  };
  for (const Case& c : {Case{"botonalegrias", "botonalegrias", true}, Case{"botonalegrias", "botonsolea", false},
                        Case{"botonsolea", "botonsolea", true}, Case{"botonsolea", "botonalegrias", false}}) {
    SCOPED_TRACE(std::string(c.first) + " then " + c.second);
    ScreensApp s;
    AppRoot& app = s.app();
    app.danceList.audioinfo[1] = "alca01";
    s.tapHome(c.first);
    EXPECT_EQ(app.danceList.audioinfo[1], "vacio") << "the first entry always empties the list";
    // Filled again because the first entry has just emptied the slot; otherwise the second entry
    // would have nothing to keep or to clear.
    app.danceList.audioinfo[1] = "alca01";
    app.shellScreens.irahome();
    s.tapHome(c.second);
    EXPECT_EQ(app.danceList.audioinfo[1], c.kept ? "alca01" : "vacio");
  }
}

// Layers are opened by hand in a combination no single path need produce, so one irahome() has to
// close them all. The mode itself must not change.
TEST(ScreensHome, HomeKeepsTheModeAndClosesTheDanceBuildersLayers) {
  ScreensApp s;
  AppRoot& app = s.app();
  s.tapHome("botonsolea");
  app.loopPatterns.fader->setVisible(true);
  app.styleBrowser.InfoCantes->setVisible(true);
  app.karaoke.karaokesolea->setVisible(true);
  app.shellScreens.tutoriales->setVisible(true);
  app.shell.menusubeVantal = true;
  // The flag of the compás player's menu is raised as well, since going home must reset the menus
  // of both modes.
  app.compasSideMenu.menusube = true;
  app.shellScreens.irahome();
  EXPECT_TRUE(app.shellScreens.homemovieclip->visible());
  EXPECT_FALSE(app.shellScreens.logo->visible()) << "still Tablao under the home screen";
  // The cover is back even though the mode is still Tablao, so the palo buttons have to hide it
  // again on the next entry.
  EXPECT_TRUE(app.shellScreens.tapatablao->visible());
  EXPECT_TRUE(app.danceList.Iconoplaylistado->visible());
  for (plat::DisplayObject* closed :
       std::initializer_list<plat::DisplayObject*>{app.loopPatterns.fader, app.styleBrowser.InfoCantes, app.karaoke.karaokesolea,
                                                   app.karaoke.karaokealegrias, app.shellScreens.tutoriales, app.compasPlayer.maspalos})
    EXPECT_FALSE(closed->visible()) << closed->name();
  EXPECT_FALSE(app.shell.menusubeVantal);
  EXPECT_FALSE(app.compasSideMenu.menusube);
}

// Entering the dance builder puts the views away but keeps the state behind them: the loops panel
// is hidden and the clock parked at x 3000, while loopactivado stays true and reloj stays 2. Code
// that reads these two cannot take them as proof that something is on screen.
TEST(ScreensHome, DanceBuilderLeavesLoopPanelAndClockStateAlone) {
  ScreensApp s;
  AppRoot& app = s.app();
  app.loopPatterns.loopactivado = true;
  app.compasPlayer.reloj = 2;
  app.loopPatterns.Loopsalegrias->setVisible(true);
  app.shellScreens.irahome();
  s.tapHome("botonalegrias");
  EXPECT_FALSE(app.loopPatterns.Loopsalegrias->visible());
  EXPECT_EQ(app.compasPlayer.Relojitode12->x(), 3000);
  EXPECT_TRUE(app.loopPatterns.loopactivado);
  EXPECT_EQ(app.compasPlayer.reloj, 2);
}

}  // namespace
}  // namespace velzora::screens_test
