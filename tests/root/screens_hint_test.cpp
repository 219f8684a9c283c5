/*
 * Checks when the hint aviso01 appears and what lies over it. The early cases call funcionaviso()
 * directly and follow the stored key aviso01mostrado; the later ones bring the hint up by choosing
 * a palo in the compás player. Those then sample a grid of points with the stage's hitTest, which
 * tells what a finger would really reach. Since the hint shows once per data directory, each case
 * needs its own ScreensApp.
 */
#include <algorithm>
#include <cmath>

#include "karaoke/karaoke_song_menu.h"
#include "screens_app.h"

namespace velzora::screens_test {
namespace {

TEST(ScreensHint, ShowsOnceAndIsRememberedAcrossLaunches) {
  ScreensApp s;
  AppRoot& app = s.app();
  ASSERT_EQ(app.shell.so->getBool("aviso01mostrado"), false);
  app.shellScreens.funcionaviso();
  EXPECT_TRUE(app.shellScreens.aviso01->visible());
  EXPECT_EQ(app.shell.so->getBool("aviso01mostrado"), true);
  s.driver.tap("aviso01/nubequitar");
  EXPECT_FALSE(app.shellScreens.aviso01->visible());
  app.shellScreens.funcionaviso();
  EXPECT_FALSE(app.shellScreens.aviso01->visible());
  // A restart keeps the data directory, so the stored true must be read back. The app is fetched
  // again afterwards because `app` refers to the one from before the restart.
  s.driver.restart();
  s.driver.runFrames(kPastStartUp);
  s.driver.appAs<AppRoot>().shellScreens.funcionaviso();
  EXPECT_FALSE(s.driver.appAs<AppRoot>().shellScreens.aviso01->visible());
}

// An empty StoreValue stands for a key with no value. It must not count as false, since a stored
// false is what lets the hint show.
TEST(ScreensHint, MissingKeyShowsNothing) {
  ScreensApp s;
  AppRoot& app = s.app();
  app.shell.so->set("aviso01mostrado", plat::StoreValue{});
  app.shellScreens.funcionaviso();
  EXPECT_FALSE(app.shellScreens.aviso01->visible());
}

// A language without a text of its own, here French, gets the English one.
TEST(ScreensHint, TextFollowsTheLanguage) {
  for (auto [language, text] : {std::pair{"en", "Find more\nloops here"}, std::pair{"es", "Aquí encuentras\nmás loops"},
                                std::pair{"fr", "Find more\nloops here"}}) {
    SCOPED_TRACE(language);
    ScreensApp s(language);
    EXPECT_EQ(s.app().shellScreens.aviso01->texto01->text(), text);
  }
}

// The hint stands beside the loops button until it is tapped away: the speed
// fader must stay whole under the finger meanwhile.
TEST(ScreensHint, WhileItShowsTheSpeedFaderTakesEveryTouch) {
  ScreensApp s;
  AppRoot& app = s.app();
  s.tapHome("botonvelzora");
  s.driver.tap("botonalegrias");
  ASSERT_TRUE(app.shellScreens.aviso01->visible());
  s.driver.tap("movieplay/botonplay");
  s.driver.runMs(800);

  const plat::Stage& stage = s.driver.host().stage;
  // The casts give the two parts, which have different types, the common pointer type the list
  // needs.
  for (const plat::DisplayObject* part : {static_cast<const plat::DisplayObject*>(app.loopPlayer.fader1->botonspeed),
                                          static_cast<const plat::DisplayObject*>(app.loopPlayer.fader1->slider)}) {
    const plat::Rect r = part->globalContentRect();
    // Samples start 1 inside the edge and go in steps of 4: a part from x 100 to 110 is tried at
    // 101, 105 and 109.
    for (double x = r.x + 1; x < r.x + r.width; x += 4)
      for (double y = r.y + 1; y < r.y + r.height; y += 4) {
        const plat::DisplayObject* hit = stage.hitTest(x, y);
        // Either part is accepted at any point because the knob rides on the track and covers some
        // of it. Hitting nothing fails as well.
        ASSERT_TRUE(hit == app.loopPlayer.fader1->botonspeed || hit == app.loopPlayer.fader1->slider)
            << (hit ? hit->name() : "nothing") << " at " << x << "," << y;
      }
  }

  // The knob dragged to the fast end and let go there starts the loop again.
  const auto knobCentre = [&] {
    // Measured on every call, because the knob has moved between the press and the release.
    const plat::Rect r = app.loopPlayer.fader1->slider->globalContentRect();
    return plat::Point{r.x + r.width / 2, r.y + r.height / 2};
  };
  const plat::Point grab = knobCentre();
  s.driver.pressAt(grab);
  // 400 is more than the knob can travel, so it stops at its end, x 150, while the pointer goes
  // further.
  s.driver.moveTo({grab.x + 400, grab.y});
  s.driver.runFrames(2);
  ASSERT_DOUBLE_EQ(app.loopPlayer.fader1->slider->x(), 150);
  // The release is at the knob's new centre, since the pointer was last beyond it and letting go
  // there would be a release off the knob.
  s.driver.releaseAt(knobCentre());
  s.driver.runMs(700);
  EXPECT_TRUE(app.compasPlayer.moviestop->visible());
  const double from = s.driver.nowMs();
  s.driver.runMs(500);
  float peak = 0;
  // The loudest sample of the last 500 ms, by absolute value; anything above 0 means the loop is
  // sounding.
  for (float v : s.driver.heard(from, s.driver.nowMs())) peak = std::max(peak, std::abs(v));
  EXPECT_GT(peak, 0.0f);
  EXPECT_TRUE(app.shellScreens.aviso01->visible()) << "only its own cloud takes it away";
}

// An open side menu, of either mode, lies over the hint: across the hint's
// place a tap reaches the menu or its shade, never the hint.
TEST(ScreensHint, OpenSideMenusLieOverIt) {
  ScreensApp s;
  AppRoot& app = s.app();
  s.tapHome("botonvelzora");
  s.driver.tap("botonalegrias");
  ASSERT_TRUE(app.shellScreens.aviso01->visible());
  // Walks from each hit object up through its parents, because a tap on the hint may land on one
  // of its children. One point that reaches the hint makes the result false; a point that hits
  // nothing does not.
  const auto hintIsCovered = [&] {
    const plat::Rect r = app.shellScreens.aviso01->globalContentRect();
    for (double x = r.x + 1; x < r.x + r.width; x += 8)
      for (double y = r.y + 1; y < r.y + r.height; y += 8)
        for (const plat::DisplayObject* hit = s.driver.host().stage.hitTest(x, y); hit; hit = hit->parent())
          if (hit == app.shellScreens.aviso01) return false;
    return true;
  };
  s.driver.tap("botonmenu");
  s.driver.runFrames(20);
  EXPECT_TRUE(hintIsCovered()) << "the compás player's menu";
  s.driver.tap("BotonHome1");
  s.driver.runFrames(2);
  s.tapHome("botonsolea");
  s.driver.runFrames(2);
  ASSERT_TRUE(app.shellScreens.aviso01->visible());
  // This also shows that the helper can find the hint, so the true results with an open menu mean
  // something.
  EXPECT_FALSE(hintIsCovered()) << "nothing lies over it while the menu is closed";
  s.driver.tap("botonmenu2");
  s.driver.runFrames(20);
  EXPECT_TRUE(hintIsCovered()) << "the dance builder's menu";
}

// In the dance builder the hint stays shown, but every panel the side menu
// opens lies over it: where a panel and the hint share a place, a tap there
// reaches the panel.
TEST(ScreensHint, TheDanceBuildersPanelsLieOverIt) {
  ScreensApp s;
  AppRoot& app = s.app();
  s.tapHome("botonvelzora");
  s.driver.tap("botonalegrias");
  s.driver.tap("botonmenu");
  s.driver.runFrames(20);
  s.driver.tap("BotonHome1");
  s.driver.runFrames(2);
  s.tapHome("botonalegrias");
  s.driver.runFrames(2);
  ASSERT_TRUE(app.shellScreens.aviso01->visible());
  // The frames after each tap let the menu finish opening, and then the panel, before anything is
  // tapped or measured.
  const auto openFromMenu = [&](const char* entry) {
    s.driver.tap("botonmenu2");
    s.driver.runFrames(20);
    s.driver.tap(entry);
    s.driver.runFrames(20);
  };
  struct Case {
    const char* entry;
    const plat::DisplayObject* panel;
  };
  // Both entries run in one app, so the solo compás panel is opened from the karaoke that the
  // first pass left open.
  for (const Case& c : {Case{"BotonKaraoke", app.karaoke.karaokealegrias->menu},
                        Case{"BotonSoloCompas", app.loopPatterns.fader}}) {
    SCOPED_TRACE(c.entry);
    openFromMenu(c.entry);
    ASSERT_TRUE(c.panel->visible());
    const plat::Rect hint = app.shellScreens.aviso01->globalContentRect();
    const plat::Rect panel = c.panel->globalContentRect();
    int shared = 0;
    // Only the common rectangle is sampled, from the larger left edge to the smaller right edge. A
    // hint from x 100 to 300 and a panel from 200 to 500 are tried at 201, 209 and so on below
    // 300.
    for (double x = std::max(hint.x, panel.x) + 1; x < std::min(hint.x + hint.width, panel.x + panel.width); x += 8)
      for (double y = std::max(hint.y, panel.y) + 1; y < std::min(hint.y + hint.height, panel.y + panel.height);
           y += 8) {
        ++shared;
        for (const plat::DisplayObject* hit = s.driver.host().stage.hitTest(x, y); hit; hit = hit->parent())
          ASSERT_NE(hit, app.shellScreens.aviso01) << "at " << x << "," << y;
      }
    // Without a common area the loops would not run and the case would pass without testing
    // anything.
    EXPECT_GT(shared, 0) << "the panel and the hint share a place";
  }
  EXPECT_TRUE(app.shellScreens.aviso01->visible()) << "only its own cloud takes it away";
}

}  // namespace
}  // namespace velzora::screens_test
