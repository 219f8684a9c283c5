// The worst mix the app makes: the loop player's generated sound, the 20
// dance-list channels and three more (karaoke stems), all at once.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/audio_format.h"
#include "platform/mixer.h"

namespace plat {
namespace {

std::shared_ptr<PcmBuffer> tone(double hz, double seconds) {
  const auto frames = std::size_t(seconds * kSampleRate);
  std::vector<float> v(frames * kChannels);
  for (std::size_t i = 0; i < frames; ++i) {
    const float s = 0.05f * float(std::sin(2 * M_PI * hz * double(i) / kSampleRate));
    v[2 * i] = s;
    v[2 * i + 1] = s;
  }
  return std::make_shared<PcmBuffer>(std::move(v));
}

void WorstCaseMixForTenSeconds(benchmark::State& state) {
  const std::size_t period = std::size_t(state.range(0));
  constexpr double kSeconds = 10;
  const auto loopSample = tone(220, 2);
  const auto clip = tone(440, 12);
  for (auto _ : state) {
    Mixer mixer(period);
    double position = 0;
    std::vector<float> source;
    mixer.playGenerated(
        [&](std::vector<float>& block) {  // nearest-frame resampling of a 2 s loop, as the loop player reads it
          constexpr std::size_t kFrames = 8192;
          constexpr double kSpeed = 1.07;
          const auto loopFrames = double(loopSample->frames());
          std::size_t first = 0;
          const auto refill = [&] {
            first = std::size_t(position);
            source.clear();
            loopSample->appendTo(source, first, std::size_t(kFrames * kSpeed) + 2);
          };
          refill();
          block.resize(kFrames * kChannels);
          for (std::size_t made = 0; made < kFrames; ++made, position += kSpeed) {
            if (position >= loopFrames) {
              position -= loopFrames;
              refill();
            }
            const std::size_t at = std::size_t(position) - first;
            block[2 * made] = source[2 * at];
            block[2 * made + 1] = source[2 * at + 1];
          }
        },
        {});
    for (int i = 0; i < 23; ++i) mixer.playPcm(clip, 0, 0, {0.9, 0.0});
    std::vector<float> out(period * kChannels);
    const auto total = std::size_t(kSeconds * kSampleRate);
    for (std::size_t done = 0; done < total; done += period) {
      mixer.pump(2 * period);
      mixer.render(out.data(), period);
    }
    benchmark::DoNotOptimize(out.data());
  }
  // Seconds of audio made per second of work.
  state.counters["x_realtime"] =
      benchmark::Counter(kSeconds * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(WorstCaseMixForTenSeconds)->Arg(512)->Arg(1024)->Unit(benchmark::kMillisecond);

// One sound-card callback of the worst mix, as a share of the time the
// callback's period lasts (what the device thread spends of its budget).
void CallbackShareOfPeriod(benchmark::State& state) {
  const std::size_t period = std::size_t(state.range(0));
  const auto clip = tone(440, 10);
  Mixer mixer(period);
  std::vector<float> queued(period * kChannels, 0.01f);
  mixer.playGenerated([&](std::vector<float>& block) { block.insert(block.end(), queued.begin(), queued.end()); },
                      {});
  for (int i = 0; i < 23; ++i) mixer.playPcm(clip, 0, 1 << 30, {0.9, 0.0});  // never ends during the run
  std::vector<float> out(period * kChannels);
  for (auto _ : state) {
    state.PauseTiming();
    mixer.pump(period);  // the event thread's part, not the callback's
    state.ResumeTiming();
    mixer.render(out.data(), period);
    benchmark::DoNotOptimize(out.data());
  }
  const double periodSeconds = double(period) / kSampleRate;
  state.counters["share_of_period"] = benchmark::Counter(
      double(state.iterations()) * periodSeconds, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(CallbackShareOfPeriod)->Arg(1024)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plat
