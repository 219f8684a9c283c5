#pragma once
// Incremental decoding of compressed audio into a PcmBuffer. Bytes come in
// pieces as they load; the format is told by the first bytes. A backend can
// register more formats (the real one adds MP3).

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/pcm_buffer.h"

namespace plat {

class Decoder {
 public:
  virtual ~Decoder() = default;
  // Returns false once the input is known to be bad; error() says why.
  virtual bool feed(std::span<const std::uint8_t> bytes) = 0;
  // End of input; false when the input was cut short or bad.
  virtual bool finish() = 0;
  virtual const std::string& error() const = 0;
};

struct DecoderFormat {
  std::string name;
  std::size_t magicBytes;  // how many leading bytes `matches` needs
  std::function<bool(std::span<const std::uint8_t> head)> matches;
  std::function<std::unique_ptr<Decoder>(std::shared_ptr<PcmBuffer> out)> make;
};

void registerDecoderFormat(DecoderFormat format);

// Picks the format from the first bytes, then forwards to it.
std::unique_ptr<Decoder> makeDecoder(std::shared_ptr<PcmBuffer> out);

// Decodes a whole file; on failure returns false with `error` set, and
// `out` holds what decoded before the fault.
bool decodeAll(std::span<const std::uint8_t> bytes, const std::shared_ptr<PcmBuffer>& out, std::string& error);

}  // namespace plat
