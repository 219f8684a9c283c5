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
//
// A card left open with nothing to play still wakes its thread for every
// period of silence: once no voice has played for kIdleCloseMs it closes,
// and it opens again on the loop turn a voice starts. The mixer's clock
// stands still meanwhile; nothing is heard then, and starts given at a
// frame of it are counted from where it stands.

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

#include "platform/mixer.h"

namespace plat {

class SdlAudioDevice {
 public:
  static constexpr int kPeriodFrames = 1024;
  // Long enough that the last sound is heard out and a run of taps keeps
  // the card open.
  static constexpr double kIdleCloseMs = 3000;

  explicit SdlAudioDevice(Mixer& mixer);
  ~SdlAudioDevice();
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  // Whether a real card opened at the start.
  bool realDevice() const { return realDevice_; }
  const std::string& driverName() const { return driver_; }
  // Frames between handing a period to the driver and hearing it.
  std::uint32_t latencyFrames() const { return latencyFrames_; }
  // Event thread, every loop turn after the frame's handlers: opens the card
  // when a voice plays, closes it after kIdleCloseMs with none.
  void followVoices(bool playing, double nowMs);
  bool open() const { return open_; }

 private:
  static void callback(void* self, std::uint8_t* stream, int bytes);
  void start();
  void stop();
  void runSilentClock();

  Mixer& mixer_;
  std::uint32_t device_ = 0;
  bool realDevice_ = false;
  bool open_ = false;
  double lastPlayingMs_ = 0;
  std::string driver_;
  std::uint32_t latencyFrames_ = 0;
  std::atomic<bool> stopClock_{false};
  std::thread clock_;
};

}  // namespace plat
