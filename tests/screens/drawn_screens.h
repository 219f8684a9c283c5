#pragma once
// The main screens a user looks at, each reached the way a user reaches it on
// the headless app, for drawing them with the real renderer.

#include <functional>
#include <string>
#include <vector>

#include "root/screens_app.h"

namespace velzora::drawn_screens {

struct Screen {
  const char* name;
  std::function<void(screens_test::ScreensApp&)> reach;
};

// Shown on the stage: it and everything above it visible, and no mask.
inline bool shown(const plat::DisplayObject& object) {
  for (const plat::DisplayObject* o = &object; o; o = o->parent())
    if (!o->visible() || o->isMask()) return false;
  return true;
}

// The dance builder of a palo ("botonsolea" or "botonalegrias"), with its side menu open.
inline void openBuilderMenu(screens_test::ScreensApp& s, const char* palo) {
  s.tapHome(palo);
  s.driver.tap("botonmenu2");
  s.driver.runFrames(20);
}

inline void openCompasPlayer(screens_test::ScreensApp& s) {
  s.tapHome("botonvelzora");
  s.driver.runFrames(2);
}

inline const std::vector<Screen>& screens() {
  static const std::vector<Screen> all{
      {"home", [](screens_test::ScreensApp&) {}},
      {"compas-playing-solea",
       [](screens_test::ScreensApp& s) {
         openCompasPlayer(s);
         s.driver.tap("botonsolea");
         s.driver.tap("movieplay/botonplay");
         s.driver.tap("botonmenu");
         s.driver.runFrames(10);
         s.driver.press("BotonReloj");
         s.driver.runMs(1500);
       }},
      {"loop-patterns",
       [](screens_test::ScreensApp& s) {
         openCompasPlayer(s);
         s.driver.tap("botonsolea");
         s.driver.tap("mas/botonmas");
         s.driver.runFrames(10);
       }},
      {"compas-side-menu",
       [](screens_test::ScreensApp& s) {
         openCompasPlayer(s);
         s.driver.tap("botonalegrias");
         s.driver.tap("botonmenu");
         s.driver.runFrames(20);
       }},
      {"dance-builder",
       [](screens_test::ScreensApp& s) {
         s.tapHome("botonsolea");
         s.driver.runFrames(10);
       }},
      {"dance-builder-side-menu",
       [](screens_test::ScreensApp& s) { openBuilderMenu(s, "botonalegrias"); }},
      {"my-dances",
       [](screens_test::ScreensApp& s) {
         s.tapHome("botonsolea");
         s.driver.tap("botonsavelistado");
         s.driver.runFrames(10);
       }},
      {"solo-compas",
       [](screens_test::ScreensApp& s) {
         openBuilderMenu(s, "botonsolea");
         s.driver.tap("BotonSoloCompas");
         s.driver.runFrames(10);
       }},
      {"offline-notice",
       [](screens_test::ScreensApp& s) {
         s.driver.setReachable(screens_test::kProbe, true);
         s.driver.runFrames(2);
         s.tapHome("botonsolea");
         s.driver.tap("gooffline");
         s.driver.runFrames(10);
       }},
      {"tutorial",
       [](screens_test::ScreensApp& s) {
         openBuilderMenu(s, "botonsolea");
         s.driver.tap("BotonTutorial");
         s.driver.runFrames(10);
       }},
  };
  return all;
}

}  // namespace velzora::drawn_screens
