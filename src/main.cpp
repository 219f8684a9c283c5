// Until the windowed backend lands, the executable runs the headless
// platform for two seconds of virtual time with a click track, and says
// what the sound card heard.

#include <cmath>
#include <iostream>

#include "platform/audio_format.h"
#include "platform/headless/headless_platform.h"

int main(int argc, char** argv) {
  plat::Settings settings = plat::loadSettings({argv + 1, argv + argc}, plat::processEnvironment());
  plat::HeadlessPlatform host(settings);

  std::uint64_t made = 0;
  auto clicks = host.audio.generated([&](std::vector<float>& block) {
    for (int i = 0; i < 1024; ++i, ++made) {
      const double t = double(made % (plat::kSampleRate / 2)) / plat::kSampleRate;  // 120 bpm
      const float s = t < 0.01 ? float(0.6 * std::sin(2 * M_PI * 1500 * t) * (1 - t / 0.01)) : 0.0f;
      block.push_back(s);
      block.push_back(s);
    }
  });
  auto channel = clicks->play();
  host.loop.advanceTo(2000);

  int onsets = 0;
  bool loud = false;
  const auto heard = host.soundCard.heard(0, 2000);
  for (std::size_t i = 0; i < heard.size(); i += 2) {
    const bool now = std::abs(heard[i]) > 0.1f;
    onsets += now && !loud;
    if (now) loud = true;
    if (i % 4410 == 0 && !now) loud = false;
  }
  std::cout << "velzora " << host.device.appVersion() << " (headless): " << host.loop.frameCount()
            << " frames, " << channel->positionMs() << " ms heard, " << onsets << " clicks\n";
  return 0;
}
