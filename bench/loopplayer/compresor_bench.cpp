// The loop player's block handler at its largest block, at a slow, the
// recorded and a fast speed: output frames per second, and how often the
// scratch buffer or the block had to grow after the first request (0 means
// no allocation per request).

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/headless/test_driver.h"
#include "platform/sound.h"
#include "root/app_root.h"

namespace {

constexpr int kLoopFrames = 10 * 44100;

// Ten seconds of a tone, read at explicit positions as the player reads its loops.
class ToneLoop final : public plat::Sound {
 public:
  ToneLoop() : frames_(2 * kLoopFrames) {
    for (int k = 0; k < kLoopFrames; ++k) {
      const auto v = static_cast<float>(std::sin(k * 0.0627));
      frames_[2 * static_cast<std::size_t>(k)] = v;
      frames_[2 * static_cast<std::size_t>(k) + 1] = v;
    }
  }
  double lengthMs() const override { return kLoopFrames / 44.1; }
  std::size_t extract(std::vector<float>& target, double frameCount, std::int64_t startFrame) const override {
    const auto wanted = static_cast<std::int64_t>(std::floor(frameCount));
    const std::int64_t got = std::max<std::int64_t>(0, std::min<std::int64_t>(kLoopFrames - startFrame, wanted));
    const auto from = frames_.begin() + 2 * startFrame;
    target.insert(target.end(), from, from + 2 * got);
    return static_cast<std::size_t>(got);
  }
  std::shared_ptr<plat::Channel> play(double, int, plat::VolumeTransform) override { return plat::makeIdleChannel(); }

 private:
  std::vector<float> frames_;
};

void Compresor(benchmark::State& state) {
  plat::TestDriver driver([](plat::Platform& p) { return std::make_unique<velzora::AppRoot>(p); });
  driver.start();
  auto& app = driver.appAs<velzora::AppRoot>();
  app._mp3 = std::make_shared<ToneLoop>();
  app.BYTES_PER_CALLBACK = 8192;
  app._playbackSpeed = static_cast<double>(state.range(0)) / 100;
  app._numSamples1 = kLoopFrames;
  app.comienzo = 0;

  std::vector<float> block;
  app.compresor(block);
  std::int64_t frames = 0;
  std::int64_t growths = 0;
  for (auto _ : state) {
    const auto scratchCapacity = app.loadedSamples.capacity();
    const auto blockCapacity = block.capacity();
    block.clear();
    app.compresor(block);
    benchmark::DoNotOptimize(block.data());
    frames += static_cast<std::int64_t>(block.size() / 2);
    growths += app.loadedSamples.capacity() != scratchCapacity || block.capacity() != blockCapacity;
  }
  state.SetItemsProcessed(frames);
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["growths"] = static_cast<double>(growths);
}

// Speeds in hundredths: 0.69, 1 and 1.5.
BENCHMARK(Compresor)->Arg(69)->Arg(100)->Arg(150);

}  // namespace
