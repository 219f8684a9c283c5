/*
 * Tests how the app follows its connection through a simulated probe address that the driver makes
 * reachable or not. The monitor's reports set isOnline and the indicator visorconexion, whose
 * frame 1 means online and frame 2 offline. The switch, desconectar, stops the monitor and shows a
 * notice, and a second press starts it again. Changes of the probe show only after some frames
 * have run, so the tests run frames before they read the state.
 */
#include <initializer_list>
#include <string_view>

#include "screens_app.h"

namespace velzora::screens_test {
namespace {

TEST(ScreensOnline, FollowsTheProbeFromOfflineAtStart) {
  ScreensApp s;
  AppRoot& app = s.app();
  EXPECT_FALSE(app.shell.isOnline) << "the unreachable probe's first report";
  EXPECT_EQ(app.shellScreens.visorconexion->currentFrame(), 2);
  s.driver.setReachable(kProbe, true);
  s.driver.runFrames(2);
  EXPECT_TRUE(app.shell.isOnline);
  EXPECT_EQ(app.shellScreens.visorconexion->currentFrame(), 1);
  s.driver.setReachable(kProbe, false);
  s.driver.runFrames(2);
  EXPECT_FALSE(app.shell.isOnline);
  EXPECT_EQ(app.shellScreens.visorconexion->currentFrame(), 2);
}

// Goes through the whole cycle: online by report, offline by hand, then back online by the next
// report after the second press.
TEST(ScreensOnline, OfflineByHandLastsUntilTheSwitchIsPressedAgain) {
  ScreensApp s;
  AppRoot& app = s.app();
  s.driver.setReachable(kProbe, true);
  s.driver.runFrames(2);
  ASSERT_TRUE(app.danceList.Iconoplaylistado->visible());
  // Takes the home screen out of the way, so the tap reaches gooffline.
  app.shellScreens.homemovieclip->setVisible(false);

  s.driver.tap("gooffline");
  EXPECT_FALSE(app.shell.isOnline);
  EXPECT_EQ(app.shellScreens.visorconexion->currentFrame(), 2);
  EXPECT_TRUE(app.shellScreens.aviso04online->visible());
  // A change to unreachable and back would give a running monitor something to report, so staying
  // offline proves that it was stopped.
  s.driver.setReachable(kProbe, false);
  s.driver.setReachable(kProbe, true);
  s.driver.runFrames(3);
  EXPECT_FALSE(app.shell.isOnline) << "the stopped monitor reports nothing";

  s.driver.tap("aviso04online/botonquitarmensaje01");
  EXPECT_FALSE(app.shellScreens.aviso04online->visible());

  // The same method as the first press, now from the offline state. It only restarts the monitor:
  // isOnline waits for the report, and the notice is not shown again.
  app.shellScreens.desconectar();
  EXPECT_FALSE(app.shell.isOnline) << "nothing changes before the report";
  EXPECT_EQ(app.shellScreens.visorconexion->currentFrame(), 2);
  s.driver.runFrames(2);
  EXPECT_TRUE(app.shell.isOnline);
  EXPECT_EQ(app.shellScreens.visorconexion->currentFrame(), 1);
  EXPECT_FALSE(app.shellScreens.aviso04online->visible());
}

TEST(ScreensOnline, SwitchActsOnlyWhereNoStreamIsAboutToBeChosen) {
  struct Case {
    const char* shown;  // the one of the four that is visible (the dance list: idle)
    bool acts;
  };
  // The null entry stands for none of the four being visible. The soleá player blocks the switch
  // although the alegrías player allows it.
  for (const Case& c : {Case{"Iconoplaylistado", true}, Case{"karaokealegrias", true}, Case{"fader", true},
                        Case{"karaokesolea", false}, Case{nullptr, false}}) {
    SCOPED_TRACE(c.shown ? c.shown : "none");
    ScreensApp s;
    AppRoot& app = s.app();
    s.driver.setReachable(kProbe, true);
    s.driver.runFrames(2);
    // The test for null comes first, because a string_view must not be built from a null pointer.
    app.danceList.setIdle(c.shown && std::string_view(c.shown) == "Iconoplaylistado");
    // The three are set in each case, shown or hidden, so nothing from startup adds a second
    // visible layer.
    for (plat::DisplayObject* o :
         std::initializer_list<plat::DisplayObject*>{app.karaoke.karaokealegrias, app.karaoke.karaokesolea, app.loopPatterns.fader})
      o->setVisible(c.shown && o->name() == c.shown);
    app.shellScreens.desconectar();
    // The app was online before the call, so still being online means that the switch did nothing.
    EXPECT_EQ(app.shell.isOnline, !c.acts);
    EXPECT_EQ(app.shellScreens.aviso04online->visible(), c.acts);
  }
}

TEST(ScreensOnline, NoticeSpeaksSpanishOrElseEnglish) {
  struct Case {
    const char* language;
    const char* texto01;
    const char* texto02;
    const char* texto03;
  };
  const Case english{"en", "You've disconected the App.", "You will save data, losing sound quality",
                     "Being Offline you can still use all sections"};
  const Case spanish{"es", "Has desconectado la App", "Ahorrarás datos, perdiendo mucha calidad de sonido",
                     "Estando Offline aun puedes utilizar todas las secciones"};
  // German stands for a language without its own texts and must get the three English lines.
  for (Case c : {english, spanish, Case{"de", english.texto01, english.texto02, english.texto03}}) {
    SCOPED_TRACE(c.language);
    ScreensApp s(c.language);
    EXPECT_EQ(s.app().shellScreens.aviso04online->texto01->text(), c.texto01);
    EXPECT_EQ(s.app().shellScreens.aviso04online->texto02->text(), c.texto02);
    EXPECT_EQ(s.app().shellScreens.aviso04online->texto03->text(), c.texto03);
  }
}

}  // namespace
}  // namespace velzora::screens_test
