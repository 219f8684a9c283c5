/*
 * Keeps exactly one source of render() calls on the mixer while open: SDL's callback when a device
 * opens, otherwise a thread that follows the steady clock. start() chooses between them and stop()
 * ends whichever runs; each returns at once if there is nothing to do, so followVoices() can call
 * start() on every turn that a voice plays.
 */
#include "platform/sdl/sdl_audio_device.h"

#include <SDL.h>

#include <chrono>
#include <iostream>
#include <vector>

#include "platform/audio_format.h"

namespace plat {

SdlAudioDevice::SdlAudioDevice(Mixer& mixer) : mixer_(mixer) {
  mixer_.setPositionSmoothing(true);
  const bool audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  start();
  // Set only here: later closing and reopening by followVoices() leaves it as it was.
  realDevice_ = device_ != 0;
  if (const char* name = audio ? SDL_GetCurrentAudioDriver() : nullptr) driver_ = name;
  if (!realDevice_) std::cerr << "velzora: no sound device (" << SDL_GetError() << "); playing silently\n";
}

SdlAudioDevice::~SdlAudioDevice() { stop(); }

void SdlAudioDevice::start() {
  if (open_) return;
  open_ = true;
  SDL_AudioSpec have{};
  if (SDL_WasInit(SDL_INIT_AUDIO) != 0) {
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = kPeriodFrames;
    want.callback = &SdlAudioDevice::callback;
    want.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // SDL converts if the card differs
  }
  if (device_ != 0) {
    // What the driver reports of its buffer: the period just handed over
    // is heard about that many frames later, so positions hold back by it.
    latencyFrames_ = have.samples;
    // SDL opens a device paused, so the mixer knows its latency before the first callback asks it
    // for sound.
    mixer_.setOutputLatencyFrames(latencyFrames_);
    SDL_PauseAudioDevice(device_, 0);
    return;
  }
  // An earlier stop() left this true; the new thread would end at once without the reset.
  stopClock_ = false;
  clock_ = std::thread([this] { runSilentClock(); });
}

void SdlAudioDevice::stop() {
  if (!open_) return;
  open_ = false;
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  device_ = 0;
  stopClock_ = true;
  if (clock_.joinable()) clock_.join();
}

void SdlAudioDevice::followVoices(bool playing, double nowMs) {
  if (playing) {
    lastPlayingMs_ = nowMs;
    start();
  } else if (open_ && nowMs - lastPlayingMs_ >= kIdleCloseMs) {
    stop();
  }
}

void SdlAudioDevice::callback(void* self, std::uint8_t* stream, int bytes) {
  auto& device = *static_cast<SdlAudioDevice*>(self);
  device.mixer_.render(reinterpret_cast<float*>(stream), std::size_t(bytes) / (sizeof(float) * kChannels));
}

// Wakes once a period, as a card would.
void SdlAudioDevice::runSilentClock() {
  using Clock = std::chrono::steady_clock;
  std::vector<float> sink(kPeriodFrames * kChannels);
  const auto start = Clock::now();
  std::uint64_t done = 0;
  while (!stopClock_) {
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    // A late wake catches up in whole periods: at 2500 elapsed frames it renders 1024 twice and
    // leaves 452 for later. Counting from the fixed start keeps sleep errors from adding up.
    while (done + kPeriodFrames <= std::uint64_t(elapsed * kSampleRate)) {
      mixer_.render(sink.data(), kPeriodFrames);
      done += kPeriodFrames;
    }
    const std::chrono::duration<double> due(double(done + kPeriodFrames) / kSampleRate);
    std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(due));
  }
}

}  // namespace plat
