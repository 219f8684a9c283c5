/*
 * Drives the slide-in menu of the app's screens through a ScreensApp, partly with taps and partly
 * by calling the ShellScreens methods the controls lead to. Opening sets menusubeVantal, and the
 * following frames move instanciamenuVantal in steps of 40 between 700 when closed and 340 when
 * open. The entries clear that flag again and switch the visible layer. The later tests cover the
 * pages of the tutorial and the double click on the menu's credits. Tests start from a palo chosen
 * on the home screen wherever they need the opener or the layers behind it.
 */
#include <array>

#include "screens_app.h"

namespace velzora::screens_test {
namespace {

// Gathers the six entries as base pointers so that one loop can check their x. Opening puts them
// together at 260 and closing puts them at 2000, both at once, while the menu itself slides.
std::array<plat::DisplayObject*, 6> entriesOf(AppRoot& app) {
  return {app.shellScreens.BotonSoloCompas, app.shellScreens.BotonReproductor, app.shellScreens.BotonKaraoke,
          app.shellScreens.BotonTutorial,   app.shellScreens.BotonHome,        app.shellScreens.BotonVelzora};
}

// Follows one full opening and closing. Positions are read after each tap and compared by
// difference, because a tap may already have let a step of the slide run.
TEST(ScreensMenu, SlidesOpenAndClosedFortyAFrame) {
  ScreensApp s;
  AppRoot& app = s.app();
  s.tapHome("botonalegrias");
  ASSERT_EQ(app.shellScreens.instanciamenuVantal->x(), 700);
  s.driver.tap("botonmenu2");
  EXPECT_TRUE(app.shell.menusubeVantal);
  EXPECT_EQ(app.shellScreens.botonquitarmenu2->x(), 0);
  for (plat::DisplayObject* entry : entriesOf(app)) EXPECT_EQ(entry->x(), 260) << entry->name();
  const double opening = app.shellScreens.instanciamenuVantal->x();
  EXPECT_LT(opening, 700);
  // One frame is exactly one step, so the difference from the value just read must be 40.
  s.driver.runFrames(1);
  EXPECT_EQ(app.shellScreens.instanciamenuVantal->x(), opening - 40);
  s.driver.runFrames(12);
  // Nine steps lead from 700 to 340. At 380 the menu is still above 370 and takes one more whole
  // step, so it rests at 340 and not at 370 itself.
  EXPECT_EQ(app.shellScreens.instanciamenuVantal->x(), 340) << "rests once at or below 370";

  // Shown by hand, so that the check below proves that closing the menu hides it.
  app.danceList.fader2->setVisible(true);
  s.driver.tapAt({100, 900});  // beside the menu: the closer
  EXPECT_FALSE(app.shell.menusubeVantal);
  const double closing = app.shellScreens.instanciamenuVantal->x();
  s.driver.runFrames(1);
  EXPECT_EQ(app.shellScreens.instanciamenuVantal->x(), closing + 40);
  EXPECT_FALSE(app.danceList.fader2->visible());
  for (plat::DisplayObject* entry : entriesOf(app)) EXPECT_EQ(entry->x(), 2000) << entry->name();
  // Twelve frames are more than the nine steps back from 340, so this also proves that the menu
  // stops at 700.
  s.driver.runFrames(12);
  EXPECT_EQ(app.shellScreens.instanciamenuVantal->x(), 700);
}

// Turning round halfway needs no finished slide: three frames give 700 - 120 = 580, and the first
// frame after closing already gives 620.
TEST(ScreensMenu, ReversesOnTheNextFrame) {
  ScreensApp s;
  AppRoot& app = s.app();
  s.tapHome("botonalegrias");
  app.shellScreens.mostrarmenuVantal();
  s.driver.runFrames(3);
  ASSERT_EQ(app.shellScreens.instanciamenuVantal->x(), 580);
  app.shellScreens.quitarmenuVantal();
  s.driver.runFrames(1);
  EXPECT_EQ(app.shellScreens.instanciamenuVantal->x(), 620);
}

TEST(ScreensMenu, EveryEntryClosesTheMenuAndLeavesSavedDancesAlone) {
  using Entry = void (ShellScreens::*)();
  // Pointers to the methods let one loop call the six entries directly. Each entry gets a fresh
  // app, since the entries leave different layers showing.
  for (Entry entry : {&ShellScreens::irasolocompas, &ShellScreens::reproduccion, &ShellScreens::irakaraoke,
                      &ShellScreens::iratutorial, &ShellScreens::irahome, &ShellScreens::iravelzora0}) {
    ScreensApp s;
    AppRoot& app = s.app();
    s.tapHome("botonalegrias");
    // Set visible by hand, without the tap that normally opens the panel, so only the entry under
    // test could hide it.
    app.savedDances.MiBaile->setVisible(true);
    app.shellScreens.mostrarmenuVantal();
    (app.shellScreens.*entry)();
    EXPECT_FALSE(app.shell.menusubeVantal);
    EXPECT_TRUE(app.savedDances.MiBaile->visible());
  }
}

// With the my-dances panel open, the opener takes its tap and each entry
// of the menu answers its own tap over the panel.
TEST(ScreensMenu, OpensAndWorksOverTheMyDancesPanel) {
  // Pairs the name to tap with a check of the layer it should bring up. The lambdas capture
  // nothing, which is what lets them convert to plain function pointers.
  struct Entry {
    const char* name;
    bool (*shows)(AppRoot&);
  };
  const Entry entries[] = {
      {"BotonSoloCompas", [](AppRoot& a) { return a.loopPatterns.fader->visible(); }},
      {"BotonKaraoke", [](AppRoot& a) { return a.karaoke.karaokealegrias->visible(); }},
      {"BotonTutorial", [](AppRoot& a) { return a.shellScreens.tutoriales->visible(); }},
      {"BotonReproductor", [](AppRoot& a) { return a.danceList.Iconoplaylistado->visible(); }},
  };
  for (const auto& [entry, shows] : entries) {
    SCOPED_TRACE(entry);
    ScreensApp s;
    AppRoot& app = s.app();
    s.tapHome("botonalegrias");
    s.driver.tap("botonsavelistado");
    s.driver.runFrames(2);
    ASSERT_TRUE(app.savedDances.MiBaile->visible());
    s.driver.tap("botonmenu2");
    EXPECT_TRUE(app.shell.menusubeVantal);
    // Enough frames for the whole slide, so the entry is tapped with the menu at rest.
    s.driver.runFrames(12);
    s.driver.tap(entry);
    EXPECT_FALSE(app.shell.menusubeVantal);
    EXPECT_TRUE(shows(app)) << "the entry shows its layer";
    EXPECT_TRUE(app.savedDances.MiBaile->visible());
  }
}

// Runs the entries in one app, one after the other, so each call has to put away the layer of the
// one before as well as show its own.
TEST(ScreensMenu, EntriesShowTheirLayer) {
  ScreensApp s;
  AppRoot& app = s.app();
  s.tapHome("botonalegrias");
  app.shellScreens.irasolocompas();
  EXPECT_TRUE(app.loopPatterns.fader->visible());
  app.shellScreens.iratutorial();
  EXPECT_TRUE(app.shellScreens.tutoriales->visible());
  EXPECT_FALSE(app.loopPatterns.fader->visible());
  app.shellScreens.reproduccion();
  EXPECT_FALSE(app.shellScreens.tutoriales->visible());
  EXPECT_TRUE(app.danceList.Iconoplaylistado->visible());
  app.shellScreens.iravelzora0();
  EXPECT_TRUE(app.shellScreens.logo->visible());
  EXPECT_TRUE(app.shellScreens.tapatablao->visible());
  // This entry leads to the compás player, so the home screen must stay hidden although the logo
  // shows.
  EXPECT_FALSE(app.shellScreens.homemovieclip->visible());
}

// Palo 0 picks the soleá player and 1 the alegrías player. A value such as 1000 matches neither,
// and both must stay hidden.
TEST(ScreensMenu, KaraokeEntryShowsThePlayerOfTheTablaoPalo) {
  for (int palo : {0, 1, 1000}) {
    SCOPED_TRACE(palo);
    ScreensApp s;
    AppRoot& app = s.app();
    app.shell.palocantes = TablaoPalo{palo};
    app.shellScreens.irakaraoke();
    EXPECT_EQ(app.karaoke.karaokesolea->visible(), palo == 0);
    EXPECT_EQ(app.karaoke.karaokealegrias->visible(), palo == 1);
  }
}

TEST(ScreensMenu, TutorialKeepsItsPageUnlessLeftByItsExit) {
  ScreensApp s;
  AppRoot& app = s.app();
  Tutorial_78& tutorial = *app.shellScreens.tutoriales;
  s.tapHome("botonsolea");
  app.shellScreens.iratutorial();
  // On page 1 there is nothing to go back to, so the page must stay 1 and not wrap to the last.
  s.driver.tap("tutoriales/botonretroceder");
  EXPECT_EQ(tutorial.currentFrame(), 1);
  // From page 1 the last page is totalFrames() - 1 taps away. Two taps more show that it neither
  // wraps nor runs past the end.
  for (int i = 0; i < tutorial.totalFrames() + 1; ++i) s.driver.tap("tutoriales/botonavanzar");
  EXPECT_EQ(tutorial.currentFrame(), tutorial.totalFrames()) << "stays on the last page";
  // One page back from the end gives a remembered page that differs from the last one.
  s.driver.tap("tutoriales/botonretroceder");
  const int page = tutorial.currentFrame();
  // Leaving through another menu entry keeps the page, while leaving with botonsalir makes the
  // next visit begin at page 1.
  app.shellScreens.reproduccion();
  app.shellScreens.iratutorial();
  EXPECT_EQ(tutorial.currentFrame(), page);
  s.driver.tap("tutoriales/botonsalir");
  EXPECT_FALSE(tutorial.visible());
  app.shellScreens.iratutorial();
  EXPECT_EQ(tutorial.currentFrame(), 1);
}

TEST(ScreensMenu, DoubleClickOnCreditsShowsThemForGood) {
  ScreensApp s;
  AppRoot& app = s.app();
  s.tapHome("botonalegrias");
  app.shellScreens.mostrarmenuVantal();
  s.driver.runFrames(12);
  MenuVantal& menu = *app.shellScreens.instanciamenuVantal;
  EXPECT_EQ(menu.textoversion->text(), app.shell.version);
  EXPECT_FALSE(menu.bexta->visible());
  s.driver.tap("instanciamenuVantal/copyright");
  // Lets time pass, so that the single tap is not paired with the first tap of the double click
  // that follows.
  s.driver.runMs(600);
  EXPECT_FALSE(menu.bexta->visible()) << "a single click does nothing";
  s.driver.doubleTap("instanciamenuVantal/copyright");
  EXPECT_TRUE(menu.bexta->visible());
  // A second double click must not toggle the credits off again.
  s.driver.doubleTap("instanciamenuVantal/copyright");
  EXPECT_TRUE(menu.bexta->visible());
}

}  // namespace
}  // namespace velzora::screens_test
