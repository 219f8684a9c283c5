// Prints where the app's measuring script taps, in stage units, by walking
// the same path on the headless backend from a second launch's home screen:
//   tap_points        the compás player's Soleá, its play button, and the
//                     beat clock from the side menu, then where that clock
//                     stands (Relojitode12, not tapped);
//   tap_points dance  from a third launch: the OK of its request for wished
//                     loops, then the long ready-made Soleá dance in the
//                     dance builder, its play control, and last
//                     "dance_ms <n>": how long it plays from that tap to its
//                     end;
//   tap_points karaoke the first Alegrías song of the karaoke from the dance
//                     builder's side menu, its cante and guitarra muted so
//                     that only its palmas sound, and its play button; then
//                     where its beat number stands (tiempokaraoke, not
//                     tapped).
// Output: "<name> <x> <y>" lines.

#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/headless/test_driver.h"
#include "root/app_root.h"

int main(int argc, char** argv) {
  const bool dance = argc > 1 && std::strcmp(argv[1], "dance") == 0;
  const bool karaoke = argc > 1 && std::strcmp(argv[1], "karaoke") == 0;
  plat::TestDriver driver([](plat::Platform& p) { return std::make_unique<velzora::AppRoot>(p); });
  driver.start();
  driver.runFrames(80);
  driver.restart();  // a second launch shows no launch message
  driver.runFrames(80);
  const auto tap = [&](const char* name, int frames) {
    const plat::Point p = driver.centreOf(name);
    std::printf("%s %.1f %.1f\n", name, p.x, p.y);
    driver.tap(name);
    driver.runFrames(frames);
  };
  if (karaoke) {
    for (const char* name : {"homemovieclip/botonalegrias", "botonmenu2", "BotonKaraoke",
                             "karaokealegrias/menukaraoke/botonkaraokealegrias01", "karaokealegrias/botonkaraokecante",
                             "karaokealegrias/botonkaraokeguitarra", "karaokealegrias/botonplay"})
      tap(name, 12);
    if (driver.appAs<velzora::AppRoot>().karaoke.karaokealegrias->playkaraoke->visible()) return 1;  // the song is not playing
    const plat::Point beat = driver.centreOf("karaokealegrias/tiempokaraoke");
    std::printf("tiempokaraoke %.1f %.1f\n", beat.x, beat.y);
    return 0;
  }
  if (!dance) {
    for (const char* name : {"homemovieclip/botonvelzora", "botonsolea", "movieplay/botonplay", "botonmenu", "BotonReloj"})
      tap(name, 12);  // past the side menu's slide
    const plat::Point clock = driver.centreOf("Relojitode12");
    std::printf("Relojitode12 %.1f %.1f\n", clock.x, clock.y);
    return 0;
  }
  driver.restart();  // the script's third launch: its message holds start-up
  driver.runFrames(80);
  tap("Mensaje03/botonquitarmensaje01", 10);
  tap("homemovieclip/botonsolea", 10);
  tap("botonsavelistado", 20);
  tap("MiBaile/botonbailelargo", 10);
  auto& app = driver.appAs<velzora::AppRoot>();
  const double start = driver.nowMs();
  tap("botonplay", 0);
  driver.runMs(1000);
  while (!app.danceList.Iconoplaylistado->visible() && driver.nowMs() - start < 30 * 60000) driver.runMs(100);
  if (!app.danceList.Iconoplaylistado->visible()) return 1;
  std::printf("dance_ms %.0f\n", driver.nowMs() - start);
  return 0;
}
