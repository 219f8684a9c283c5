// Any bytes a web host or a damaged asset could hand the decoder, fed in
// pieces as a stream would arrive: it must fail cleanly, never crash.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto pcm = std::make_shared<plat::PcmBuffer>();
  auto decoder = plat::makeDecoder(pcm);
  const std::size_t piece = size > 0 ? 1 + data[0] % 97 : 1;  // odd piece sizes split headers
  bool ok = true;
  for (std::size_t at = 0; ok && at < size; at += piece)
    ok = decoder->feed(std::span(data + at, std::min(piece, size - at)));
  if (ok) decoder->finish();
  std::vector<float> out;
  pcm->appendTo(out, 0, 4096);
  return 0;
}
