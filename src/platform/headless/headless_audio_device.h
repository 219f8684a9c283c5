#pragma once
// The sound card of headless runs: drains the mixer at the virtual clock's
// rate, so that at any instant exactly floor(t * 44.1) frames have been
// heard, and keeps what it heard for tests to read.
//
//   clock moves t0 -> t1
//     for each period of at most periodFrames up to floor(t1 * 44.1):
//       mixer.pump(ahead + period)       generated sounds fill ahead, as
//                                        far as with the real card
//       mixer.render(period)             frames "heard", positions move

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/event_loop.h"
#include "platform/mixer.h"

namespace plat {

class HeadlessAudioDevice {
 public:
  HeadlessAudioDevice(EventLoop& loop, Mixer& mixer, std::size_t periodFrames = 512,
                      double keepSeconds = 120);

  std::uint64_t framesHeard() const { return heard_; }
  // The event thread is held up for `ms`: the card plays on meanwhile,
  // without a pump, as a real one would; the clock then catches up.
  void stallEventThread(double ms);
  // Interleaved stereo of what was heard in [fromMs, toMs); spans older
  // than the kept window come back as silence.
  std::vector<float> heard(double fromMs, double toMs) const;

 private:
  void advanceTo(double ms);
  void renderPeriod(std::size_t frames);

  Mixer& mixer_;
  std::size_t period_;
  std::size_t keepFrames_;
  std::uint64_t heard_ = 0;
  std::uint64_t keptFrom_ = 0;  // frame number of kept_[0]
  std::deque<float> kept_;
  std::vector<float> block_;
};

}  // namespace plat
