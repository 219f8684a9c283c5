// Where the line being sung stands on the screen, compás by compás, while
// each karaoke player plays its first song on the build's own stems, at 30
// and at 60 display frames per second. The sheets scroll 2 px a frame during
// beat 12, so the scroll of a compás follows the frame rate; the line steps
// are fixed (50 px, 60 from compás 4 to 5). Printed, not judged.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "karaoke/beat_grid.h"
#include "karaoke/karaoke_player.h"
#include "karaoke/karaoke_song_menu.h"
#include "platform/headless/test_driver.h"
#include "root/app_root.h"

namespace {

using velzora::AppRoot;
using velzora::KaraokePlayer;

// The band of the sheet's window, stage y: a line above or below it is not seen.
constexpr double kWindowTop = 112;
constexpr double kWindowBottom = 692;

void CurrentLine(benchmark::State& state) {
  const bool solea = state.range(0) == 0;
  const double fps = double(state.range(1));
  std::string lines;
  int unseen = 0;
  for (auto _ : state) {
    plat::Settings settings;
    settings.assetDir = VELZORA_DEFAULT_ASSET_DIR;
    settings.frameRate = fps;
    plat::TestDriver driver([](plat::Platform& p) { return std::make_unique<AppRoot>(p); }, settings);
    driver.start();
    driver.runFrames(80);
    driver.tap("Mensaje01/botonquitarmensaje01");
    driver.restart();
    driver.runFrames(80);
    AppRoot& app = driver.appAs<AppRoot>();
    app.shell.palocantes = solea ? velzora::TablaoPalo::Solea : velzora::TablaoPalo::Alegrias;
    app.shellScreens.irakaraoke();
    KaraokePlayer& player = *(solea ? app.karaoke.karaokesolea : app.karaoke.karaokealegrias);
    player.menu->ira2estilo(1);
    player.escucharkaraokealegrias01();

    const int compases = int(player.config.book->chart.size());
    int compas = 0;
    while (compas < compases && !player.playkaraoke->visible()) {
      driver.runFrames(1);
      const int beat = std::stoi(player.tiempokaraoke->text());
      const double first = player.MascaraLetraKaraoke[1]->y();
      if (beat == 1 && first != 3000 && compas < compases) {
        ++compas;
        // The red mask stands on the line; the line stands L[c] - 160 below the sheet.
        const double y = double(player.yagregado) + velzora::karaoke::kLineOffset[std::size_t(compas)] - 160;
        lines += " " + std::to_string(int(y));
        if (y < kWindowTop || y + 50 > kWindowBottom) ++unseen;
        while (std::stoi(player.tiempokaraoke->text()) == 1) driver.runFrames(1);
      }
    }
  }
  state.counters["lines_out_of_window"] = unseen;
  std::printf("%s at %.0f fps: the sung line's top, stage y, compás 1..: %s (%d of them outside the window "
              "%.0f..%.0f)\n",
              solea ? "Soleá" : "Alegrías", fps, lines.c_str(), unseen, kWindowTop, kWindowBottom);
}
BENCHMARK(CurrentLine)->Args({1, 30})->Args({1, 60})->Args({0, 30})->Args({0, 60})->Iterations(1)->Unit(
    benchmark::kMillisecond);

}  // namespace
