// How long a stop takes while a stream loads: the hostile MP3 (a Xing header
// claiming 0x0fffffff frames) trickling in, and a clip of the web root whose
// bytes are being decoded, against a stream that is only waiting for bytes.
// The figure is the time close() takes on the event thread.

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "net/fault_host.h"
#include "platform/asset_decoder.h"
#include "platform/mixer.h"
#include "platform/net/curl_stream_loader.h"
#include "platform/streamed_sound.h"
#include "platform/wav_codec.h"
#include "support/hostile_mp3.h"

namespace plat {
namespace {

using namespace std::chrono_literals;

std::vector<std::uint8_t> webClip() {
  std::ifstream in(std::string(VELZORA_WEBROOT_DIR) + "/MP3/soca0160.mp3", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void StopWhileLoading(benchmark::State& state, const std::vector<std::uint8_t>& body, nettest::Fault fault) {
  if (body.empty()) {
    state.SkipWithError("web root not built");
    return;
  }
  nettest::FaultHost host;
  host.put("file", body);
  host.inject("file", fault);
  CurlStreamLoader loader({.connectTimeout = 1000ms});
  EventLoop loop;
  Mixer mixer;
  AssetDecoder decoding(2);
  for (auto _ : state) {
    auto sound = StreamedSound::create(loop, mixer, loader, host.url("file"), &decoding);
    bool heard = false;
    sound->onProgress([&](std::uint64_t, std::uint64_t) { heard = true; });
    sound->onError([&](const std::string& why) {
      heard = true;
      state.SkipWithError(why.c_str());
    });
    while (!heard) {  // the first bytes are in
      loop.advanceTo(loop.nowMs() + 1);
      std::this_thread::yield();
    }
    const auto began = std::chrono::steady_clock::now();
    sound->close();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
  }
}

BENCHMARK_CAPTURE(StopWhileLoading, waiting_anchor, encodeWav(std::vector<float>(2 * 441000, 0.0f)),
                  nettest::Fault::trickle(200, 5ms))
    ->UseManualTime()
    ->Iterations(40)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StopWhileLoading, hostile_mp3, testmp3::xingClaimingFrames(testmp3::Rate::Hz44100),
                  nettest::Fault::trickle(200, 5ms))
    ->UseManualTime()
    ->Iterations(40)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StopWhileLoading, clip_decoding, webClip(), nettest::Fault{})
    ->UseManualTime()
    ->Iterations(40)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plat
