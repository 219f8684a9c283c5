#pragma once
// The sound card: SDL's audio device drains the mixer from its own thread.
//
//   event thread                       SDL audio thread
//   mixer.pump() every loop turn  -->  callback(stream, bytes)
//   (generated blocks ahead)            mixer.render(stream, frames)
//                                       nothing else: no allocation, no I/O,
//                                       no decoding, no app code
//
// When no device opens, a timer thread renders at the same rate into
// nothing, so positions still move and the app behaves the same, silent.

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

#include "platform/mixer.h"

namespace plat {

class SdlAudioDevice {
 public:
  static constexpr int kPeriodFrames = 1024;

  explicit SdlAudioDevice(Mixer& mixer);
  ~SdlAudioDevice();
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  bool realDevice() const { return device_ != 0; }
  const std::string& driverName() const { return driver_; }
  // Frames between handing a period to the driver and hearing it.
  std::uint32_t latencyFrames() const { return latencyFrames_; }

 private:
  static void callback(void* self, std::uint8_t* stream, int bytes);
  void runSilentClock();

  Mixer& mixer_;
  std::uint32_t device_ = 0;
  std::string driver_;
  std::uint32_t latencyFrames_ = 0;
  std::atomic<bool> stopClock_{false};
  std::thread clock_;
};

}  // namespace plat
