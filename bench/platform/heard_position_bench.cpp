// How far a channel's position strays from what the listener hears, read
// by the event thread at 30 and 60 frames a second while a sound card
// renders on its own thread. The card is a model of SDL's disk driver, the
// one the window is measured with: a callback's period is written out at
// once and heard from then on, a frame each 1/44100 s, while the driver
// waits a period's time for the next callback. One period is in flight, the
// one just handed over, and the driver reports that period as its latency.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>
#include <vector>

#include "platform/audio_format.h"
#include "platform/mixer.h"

namespace plat {
namespace {

using Clock = std::chrono::steady_clock;

void PositionAgainstTheEar(benchmark::State& state) {
  const double fps = double(state.range(0));
  constexpr std::size_t kPeriod = 1024;
  constexpr double kSeconds = 3;
  double worst = 0, worstUncorrected = 0;
  for (auto _ : state) {
    Mixer mixer;
    mixer.setPositionSmoothing(true);
    mixer.setOutputLatencyFrames(kPeriod);
    auto pcm = std::make_shared<PcmBuffer>(std::vector<float>(std::size_t(kSeconds + 1) * 44100 * 2, 0.01f));
    auto channel = mixer.playPcm(pcm, 0, 0, {});
    const auto start = Clock::now();
    std::atomic<bool> done{false};
    std::thread card([&] {
      std::vector<float> out(kPeriod * kChannels);
      for (std::uint64_t n = 0; !done; ++n) {
        std::this_thread::sleep_until(start + std::chrono::microseconds(std::int64_t(1e6 * double(n * kPeriod) / kSampleRate)));
        mixer.render(out.data(), kPeriod);
      }
    });
    const double frameMs = 1000 / fps;
    for (int frame = 1; frame < int(kSeconds * fps); ++frame) {
      std::this_thread::sleep_until(start + std::chrono::microseconds(std::int64_t(1000 * frame * frameMs)));
      const double now = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      const double heard = now;  // the frame now leaving the speaker: the clock's own, written at its callback
      const double shown = channel->positionMs();
      if (now > 200) {  // past the card's first periods
        worst = std::max(worst, std::abs(shown - heard));
        worstUncorrected = std::max(worstUncorrected, std::abs(shown + framesToMs(kPeriod) - heard));
      }
    }
    done = true;
    card.join();
  }
  state.counters["worst_ms"] = worst;
  std::printf("position against the ear at %.0f fps: worst %.2f ms with the latency held back, %.2f ms without "
              "(frame %.2f ms)\n",
              fps, worst, worstUncorrected, 1000 / fps);
}
BENCHMARK(PositionAgainstTheEar)->Arg(30)->Arg(60)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace plat
