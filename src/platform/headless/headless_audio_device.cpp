/*
 * Renders the mixer's output in step with the loop's virtual clock and keeps the latest part for
 * inspection. Before the clock moves, the time hook pumps the mixer and renders period by period
 * up to the new time; a stall renders without pumping, as if the event thread were blocked.
 */
#include "platform/headless/headless_audio_device.h"

#include <algorithm>
#include <cmath>

#include "platform/audio_format.h"

namespace plat {

HeadlessAudioDevice::HeadlessAudioDevice(EventLoop& loop, Mixer& mixer, std::size_t periodFrames, double keepSeconds)
    : mixer_(mixer),
      period_(std::max<std::size_t>(periodFrames, 1)),
      keepFrames_(std::size_t(keepSeconds * kSampleRate)),
      block_(period_ * kChannels) {
  // The loop offers no way to remove a hook, so the device must live as long as the loop moves its
  // clock.
  loop.addTimeAdvanceHook([this](double toMs) { advanceTo(toMs); });
}

void HeadlessAudioDevice::advanceTo(double ms) {
  // The small addend stops rounding from losing a frame: 479.9999999999 counts as 480. After a
  // stall heard_ may already be past the target, and nothing is rendered until the clock catches
  // up.
  const auto target = std::uint64_t(std::floor(msToFrames(ms) + 1e-9));
  while (heard_ < target) {
    const std::size_t n = std::size_t(std::min<std::uint64_t>(period_, target - heard_));
    mixer_.pump(kGeneratedAheadFrames + n);
    renderPeriod(n);
  }
}

void HeadlessAudioDevice::stallEventThread(double ms) {
  const auto target = heard_ + std::uint64_t(std::floor(msToFrames(std::max(0.0, ms)) + 1e-9));
  while (heard_ < target) renderPeriod(std::size_t(std::min<std::uint64_t>(period_, target - heard_)));
}

void HeadlessAudioDevice::renderPeriod(std::size_t n) {
  mixer_.render(block_.data(), n);
  kept_.insert(kept_.end(), block_.begin(), block_.begin() + std::ptrdiff_t(n * kChannels));
  heard_ += n;
  if (kept_.size() > keepFrames_ * kChannels) {
    // Drops the oldest frames: with 1200 kept and a limit of 1000, 200 go and keptFrom_ rises by
    // 200, so it still names the first kept frame.
    const std::size_t drop = kept_.size() / kChannels - keepFrames_;
    kept_.erase(kept_.begin(), kept_.begin() + std::ptrdiff_t(drop * kChannels));
    keptFrom_ += drop;
  }
}

std::vector<float> HeadlessAudioDevice::heard(double fromMs, double toMs) const {
  const auto first = std::uint64_t(std::floor(msToFrames(std::max(0.0, fromMs)) + 1e-9));
  const auto last = std::min<std::uint64_t>(heard_, std::uint64_t(std::floor(msToFrames(std::max(0.0, toMs)) + 1e-9)));
  std::vector<float> out;
  if (last <= first) return out;
  // Frames already dropped stay silent here, so the result still begins at fromMs.
  out.assign((last - first) * kChannels, 0.0f);
  for (std::uint64_t f = std::max(first, keptFrom_); f < last; ++f) {
    const std::size_t at = std::size_t(f - keptFrom_) * kChannels;
    out[std::size_t(f - first) * kChannels] = kept_[at];
    out[std::size_t(f - first) * kChannels + 1] = kept_[at + 1];
  }
  return out;
}

}  // namespace plat
