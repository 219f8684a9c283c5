// How fast MP3 decodes, as seconds of audio per second of work, on the
// app's own start-up loop and its longest start-up clip.

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/audio_format.h"
#include "platform/decoder.h"

namespace plat {
namespace {

void DecodeAsset(benchmark::State& state, const std::string& name) {
  std::ifstream in(std::string(VELZORA_DEFAULT_ASSET_DIR) + "/" + name + ".mp3", std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (bytes.empty()) {
    state.SkipWithError("asset not built");
    return;
  }
  double seconds = 0;
  for (auto _ : state) {
    auto pcm = std::make_shared<PcmBuffer>();
    std::string error;
    if (!decodeAll(bytes, pcm, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    seconds += double(pcm->frames()) / kSampleRate;
  }
  state.counters["x_realtime"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(DecodeAsset, loop, std::string("AudioAlegrias11401"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeAsset, clip, std::string("LDalgu00"))->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plat
