// Prints where the app's measuring script taps, in stage units, by walking
// the same path on the headless backend: a second launch's home screen,
// the compás player's Soleá, its play button, and the beat clock from the
// side menu.
//   tap_points  ->  "<name> <x> <y>" lines

#include <cstdio>
#include <memory>

#include "platform/headless/test_driver.h"
#include "root/app_root.h"

int main() {
  plat::TestDriver driver([](plat::Platform& p) { return std::make_unique<velzora::AppRoot>(p); });
  driver.start();
  driver.runFrames(80);
  driver.restart();  // a second launch shows no launch message
  driver.runFrames(80);
  const auto print = [&](const char* name) {
    const plat::Point p = driver.centreOf(name);
    std::printf("%s %.1f %.1f\n", name, p.x, p.y);
  };
  for (const char* name : {"homemovieclip/botonvelzora", "botonsolea", "movieplay/botonplay", "botonmenu", "BotonReloj"}) {
    print(name);
    driver.tap(name);
    driver.runFrames(12);  // past the side menu's slide
  }
  return 0;
}
