// The loop player's block handler at its largest block, at a slow, the
// recorded and a fast speed: output frames per second, and how often the
// scratch buffer or the block had to grow after the first request (0 means
// no allocation per request). In the same run, on the same input, the same
// frames are made by a plain floor-index loop (the position moves on by the
// speed after every frame, each frame is the source frame under it; its
// output is checked against the handler's, `differs` counts the blocks that
// are not the same) and copied by memcpy. Each block is timed by all three
// in turn, so a load on the machine hits each alike, and each starts with
// the source frames it reads in the cache, read through just before, so
// that none runs on what another has just brought in. x_floor_index is the
// median over the blocks of how many times faster the handler is than the
// loop, of_memcpy the median of its speed as a share of a copy of as many
// frames: a block the machine took the processor away in moves neither.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <algorithm>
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
  const float* frames() const { return frames_.data(); }

 private:
  std::vector<float> frames_;
};

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// The frames the handler makes, the plain way: `frames` frames from the
// position `from`, moving on by `speed`, each the loop's frame under it.
[[gnu::noinline]] void floorIndex(const ToneLoop& loop, double from, int frames, double speed, float* out) {
  const float* in = loop.frames();
  const double start = std::floor(from);
  double at = from;
  for (int j = 0; j < frames; ++j) {
    const auto i = static_cast<std::int64_t>(start) + static_cast<std::int64_t>(at - start);
    out[2 * j] = in[2 * i];
    out[2 * j + 1] = in[2 * i + 1];
    at += speed;
  }
}

// Reads the source frames a block takes, so each timing starts from the same cache.
[[gnu::noinline]] float touch(const ToneLoop& loop, std::int64_t from, double frames) {
  const auto end = std::min<std::int64_t>(kLoopFrames, from + static_cast<std::int64_t>(frames) + 2);
  float sum = 0;
  for (std::int64_t i = from; i < end; i += 8) sum += loop.frames()[2 * i];
  return sum;
}

void Compresor(benchmark::State& state) {
  plat::TestDriver driver([](plat::Platform& p) { return std::make_unique<velzora::AppRoot>(p); });
  driver.start();
  auto& app = driver.appAs<velzora::AppRoot>();
  const auto loop = std::make_shared<ToneLoop>();
  app.loopPlayer._mp3 = loop;
  constexpr int kBlock = 8192;
  app.loopPlayer.BYTES_PER_CALLBACK = kBlock;
  const double speed = static_cast<double>(state.range(0)) / 100;
  app.loopPlayer._playbackSpeed = speed;
  app.loopPlayer._numSamples1 = kLoopFrames;
  app.loopPlayer.comienzo = 0;

  std::vector<float> plain(2 * kBlock);
  std::vector<float> copy(2 * kBlock);
  std::vector<float> block;
  app.loopPlayer.compresor(block);
  std::int64_t frames = 0;
  std::int64_t growths = 0;
  std::int64_t differs = 0;
  double handlerSeconds = 0;
  std::vector<double> timesFloorIndex, sharesOfMemcpy;
  for (auto _ : state) {
    const auto scratchCapacity = app.loopPlayer.loadedSamples.capacity();
    const auto blockCapacity = block.capacity();
    const double fromAt = app.loopPlayer.comienzo;
    const auto from = static_cast<std::int64_t>(fromAt);
    block.clear();
    const double reads = kBlock * speed;
    benchmark::DoNotOptimize(touch(*loop, from, reads));
    auto started = Clock::now();
    app.loopPlayer.compresor(block);
    benchmark::DoNotOptimize(block.data());
    const double handler = secondsSince(started);
    handlerSeconds += handler;
    const auto made = static_cast<int>(block.size() / 2);
    frames += made;
    growths += app.loopPlayer.loadedSamples.capacity() != scratchCapacity || block.capacity() != blockCapacity;
    if (made == 0) continue;

    benchmark::DoNotOptimize(touch(*loop, from, reads));
    started = Clock::now();
    floorIndex(*loop, fromAt, made, speed, plain.data());
    benchmark::DoNotOptimize(plain.data());
    timesFloorIndex.push_back(secondsSince(started) / handler);
    differs += std::memcmp(plain.data(), block.data(), static_cast<std::size_t>(made) * 2 * sizeof(float)) != 0;
    benchmark::DoNotOptimize(touch(*loop, from, made));
    started = Clock::now();
    std::memcpy(copy.data(), loop->frames() + 2 * from, static_cast<std::size_t>(made) * 2 * sizeof(float));
    benchmark::DoNotOptimize(copy.data());
    sharesOfMemcpy.push_back(secondsSince(started) / handler);
  }
  state.counters["frames/s"] = static_cast<double>(frames) / handlerSeconds;
  state.counters["growths"] = static_cast<double>(growths);
  state.counters["x_floor_index"] = median(timesFloorIndex);
  state.counters["differs"] = static_cast<double>(differs);
  state.counters["of_memcpy"] = median(sharesOfMemcpy);
}

// Speeds in hundredths: 0.69, 1 and 1.5.
BENCHMARK(Compresor)->Arg(69)->Arg(100)->Arg(150);

}  // namespace
