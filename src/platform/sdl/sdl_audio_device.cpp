#include "platform/sdl/sdl_audio_device.h"

#include <SDL.h>

#include <chrono>
#include <iostream>
#include <vector>

#include "platform/audio_format.h"

namespace plat {

SdlAudioDevice::SdlAudioDevice(Mixer& mixer) : mixer_(mixer) {
  mixer_.setPositionSmoothing(true);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = kPeriodFrames;
    want.callback = &SdlAudioDevice::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // SDL converts if the card differs
    if (const char* name = SDL_GetCurrentAudioDriver()) driver_ = name;
    // What the driver reports of its buffer: the period just handed over
    // is heard about that many frames later, so positions hold back by it.
    if (device_ != 0) latencyFrames_ = have.samples;
  }
  if (device_ != 0) {
    mixer_.setOutputLatencyFrames(latencyFrames_);
    SDL_PauseAudioDevice(device_, 0);
    return;
  }
  std::cerr << "velzora: no sound device (" << SDL_GetError() << "); playing silently\n";
  clock_ = std::thread([this] { runSilentClock(); });
}

SdlAudioDevice::~SdlAudioDevice() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  stopClock_ = true;
  if (clock_.joinable()) clock_.join();
}

void SdlAudioDevice::callback(void* self, std::uint8_t* stream, int bytes) {
  auto& device = *static_cast<SdlAudioDevice*>(self);
  device.mixer_.render(reinterpret_cast<float*>(stream), std::size_t(bytes) / (sizeof(float) * kChannels));
}

void SdlAudioDevice::runSilentClock() {
  using Clock = std::chrono::steady_clock;
  std::vector<float> sink(kPeriodFrames * kChannels);
  const auto start = Clock::now();
  std::uint64_t done = 0;
  while (!stopClock_) {
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    while (done + kPeriodFrames <= std::uint64_t(elapsed * kSampleRate)) {
      mixer_.render(sink.data(), kPeriodFrames);
      done += kPeriodFrames;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace plat
