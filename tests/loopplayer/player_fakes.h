#pragma once
// Loop samples whose frames tell where they came from, a channel whose
// position a test sets, and the app past its start-up.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "platform/headless/test_driver.h"
#include "platform/sound.h"
#include "root/app_root.h"

namespace velzora::player_test {

// Frame k holds k on the left and -k - 0.5 on the right.
class NumberedLoop final : public plat::Sound {
 public:
  explicit NumberedLoop(int frames) : frames_(frames) {}

  double lengthMs() const override { return frames_ / 44.1; }
  std::size_t extract(std::vector<float>& target, double frameCount, std::int64_t startFrame) const override {
    const auto wanted = static_cast<std::int64_t>(std::floor(frameCount));
    const std::int64_t got = std::clamp<std::int64_t>(frames_ - startFrame, 0, wanted);
    for (std::int64_t k = startFrame; k < startFrame + got; ++k) {
      target.push_back(static_cast<float>(k));
      target.push_back(static_cast<float>(-k) - 0.5f);
    }
    lastExtracted = static_cast<int>(got);
    return static_cast<std::size_t>(got);
  }
  std::shared_ptr<plat::Channel> play(double, int, plat::VolumeTransform) override { return plat::makeIdleChannel(); }

  mutable int lastExtracted = -1;

 private:
  int frames_;
};

class PositionedChannel final : public plat::Channel {
 public:
  double positionMs() const override { return position; }
  void stop() override {}
  bool playing() const override { return isPlaying; }
  plat::VolumeTransform volumeTransform() const override { return {}; }
  void setVolumeTransform(const plat::VolumeTransform&) override {}

  double position = 0;
  bool isPlaying = true;
};

// The source frame numbers a block holds; fails on a frame whose two sides disagree.
inline std::vector<int> sourceFrames(const std::vector<float>& block) {
  std::vector<int> frames;
  for (std::size_t at = 0; at + 1 < block.size(); at += 2) {
    EXPECT_FLOAT_EQ(block[at + 1], -block[at] - 0.5f);
    frames.push_back(static_cast<int>(block[at]));
  }
  return frames;
}

// The app on the loops the build synthesized.
inline std::unique_ptr<plat::TestDriver> makeDriver() {
  plat::Settings settings;
  settings.assetDir = VELZORA_DEFAULT_ASSET_DIR;
  return std::make_unique<plat::TestDriver>(
      [](plat::Platform& p) { return std::make_unique<velzora::AppRoot>(p); }, std::move(settings));
}

// Runs start-up to the main screen, past the first launch's message.
inline AppRoot& startOnMainScreen(plat::TestDriver& driver) {
  driver.start();
  driver.runFrames(80);
  driver.tap("Mensaje01/botonquitarmensaje01");
  driver.runFrames(2);
  return driver.appAs<AppRoot>();
}

}  // namespace velzora::player_test
