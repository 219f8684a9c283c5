/*
 * Turns a WAV byte stream into PCM frames piece by piece, and writes float samples back out as a
 * WAV. Bytes given to feed gather in a pending store until the header walk has found the format
 * and the start of the data. From then on each call converts the whole frames at hand into the
 * shared PCM buffer and keeps the remainder. finish is called after the last bytes, to tell a
 * complete sound from one cut short.
 */
#include "platform/wav_codec.h"

#include <algorithm>
#include <cstring>

#include "platform/audio_format.h"

namespace plat {
namespace {

// Assembles the value byte by byte, so neither host byte order nor the alignment of p matters.
// Each byte is widened to unsigned first, so shifting the top one by 24 cannot overflow a signed
// int.
std::uint32_t le32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t le16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }

// The first fault sticks: once error_ is set, feed and finish both return false.
class WavDecoder final : public Decoder {
 public:
  explicit WavDecoder(std::shared_ptr<PcmBuffer> out) : out_(std::move(out)) {}

  bool feed(std::span<const std::uint8_t> bytes) override {
    if (!error_.empty()) return false;
    pending_.insert(pending_.end(), bytes.begin(), bytes.end());
    // A false from the header walk is a failure only if it set error_; otherwise it just needs
    // more bytes, and feed reports success.
    if (!inData_ && !parseHeader()) return error_.empty();
    return convert();
  }

  bool finish() override {
    if (!error_.empty()) return false;
    if (!inData_) return fail("truncated WAV header");
    if (dataLeft_ != kUnbounded && dataLeft_ > 0) return fail("truncated WAV data");
    return true;
  }

  const std::string& error() const override { return error_; }

 private:
  // A data size of 0xFFFFFFFF means the length is not known: dataLeft_ is then never counted down,
  // and finish accepts whatever arrived.
  static constexpr std::uint64_t kUnbounded = 0xFFFFFFFFu;

  bool fail(const char* why) {
    error_ = why;
    return false;
  }

  // Walks the chunks up to the data chunk; false while more bytes are needed
  // or on a fault (error_ set).
  bool parseHeader() {
    if (pending_.size() < 12) return false;
    if (std::memcmp(pending_.data(), "RIFF", 4) != 0 || std::memcmp(pending_.data() + 8, "WAVE", 4) != 0)
      return fail("not a WAV file");
    // The walk restarts here on each call, since nothing is erased until the data chunk is found;
    // reading the format chunk again gives the same values.
    std::size_t at = 12;
    while (pending_.size() >= at + 8) {
      const std::uint8_t* chunk = pending_.data() + at;
      const std::uint32_t size = le32(chunk + 4);
      if (std::memcmp(chunk, "data", 4) == 0) {
        if (!haveFormat_) return fail("WAV data before format");
        dataLeft_ = size;
        inData_ = true;
        pending_.erase(pending_.begin(), pending_.begin() + std::ptrdiff_t(at + 8));
        return true;
      }
      // The cap bounds what is held while waiting for a whole chunk. The data chunk is handled
      // above, so it may be larger.
      if (size > (1u << 20)) return fail("oversized WAV chunk");
      if (pending_.size() < at + 8 + size) return false;
      if (std::memcmp(chunk, "fmt ", 4) == 0 && !readFormat(chunk + 8, size)) return false;
      // Chunks are padded to an even length that their size leaves out: a size of 5 advances 8 + 5
      // + 1 = 14 bytes.
      at += 8 + size + (size & 1);
    }
    return false;
  }

  bool readFormat(const std::uint8_t* p, std::uint32_t size) {
    if (size < 16) return fail("short WAV format chunk");
    const std::uint16_t tag = le16(p);
    channels_ = le16(p + 2);
    const std::uint32_t rate = le32(p + 4);
    bits_ = le16(p + 14);
    const bool pcm16 = tag == 1 && bits_ == 16;
    const bool float32 = tag == 3 && bits_ == 32;
    // Only these sample widths and one or two channels pass, so convert never divides by a zero
    // frame size.
    if (!pcm16 && !float32) return fail("unsupported WAV sample format");
    if (channels_ != 1 && channels_ != 2) return fail("unsupported WAV channel count");
    if (rate != kSampleRate) return fail("unsupported WAV sample rate");
    haveFormat_ = true;
    return true;
  }

  // Whole frames of the data so far go to the buffer at the file's own
  // channel count: 16-bit samples as they are, floats rounded to 16 bits.
  bool convert() {
    const std::size_t sampleBytes = std::size_t(bits_ / 8);
    const std::size_t frameBytes = std::size_t(channels_) * sampleBytes;
    std::size_t usable = pending_.size();
    if (dataLeft_ != kUnbounded) usable = std::min<std::uint64_t>(usable, dataLeft_);
    // A frame split between two feeds waits for its rest: with 16-bit stereo, 10 pending bytes
    // give 2 frames, and 2 bytes stay.
    const std::size_t frames = usable / frameBytes;
    if (frames == 0) return true;
    const std::size_t samples = frames * std::size_t(channels_);
    const std::uint8_t* p = pending_.data();
    if (bits_ == 16) {
      samples16_.resize(samples);
      for (std::size_t i = 0; i < samples; ++i) samples16_[i] = std::int16_t(le16(p + i * sampleBytes));
      out_->append(samples16_.data(), frames, channels_);
    } else {
      samples32_.resize(samples);
      for (std::size_t i = 0; i < samples; ++i) {
        const std::uint32_t raw = le32(p + i * sampleBytes);
        std::memcpy(&samples32_[i], &raw, sizeof(float));
      }
      out_->append(samples32_.data(), frames, channels_);
    }
    const std::size_t used = frames * frameBytes;
    pending_.erase(pending_.begin(), pending_.begin() + std::ptrdiff_t(used));
    if (dataLeft_ != kUnbounded) dataLeft_ -= used;
    if (dataLeft_ == 0) pending_.clear();  // trailing chunks carry no audio
    return true;
  }

  std::shared_ptr<PcmBuffer> out_;
  std::vector<std::uint8_t> pending_;
  std::vector<std::int16_t> samples16_;
  std::vector<float> samples32_;
  std::string error_;
  bool haveFormat_ = false;
  bool inData_ = false;
  int channels_ = 0;
  int bits_ = 0;
  std::uint64_t dataLeft_ = 0;
};

void put32(std::vector<std::uint8_t>& v, std::uint32_t x) {
  for (int i = 0; i < 4; ++i) v.push_back(std::uint8_t(x >> (8 * i)));
}
void put16(std::vector<std::uint8_t>& v, std::uint16_t x) {
  v.push_back(std::uint8_t(x));
  v.push_back(std::uint8_t(x >> 8));
}

}  // namespace

DecoderFormat wavDecoderFormat() {
  return {"wav", 4, [](std::span<const std::uint8_t> head) { return std::memcmp(head.data(), "RIFF", 4) == 0; },
          [](std::shared_ptr<PcmBuffer> out) { return std::make_unique<WavDecoder>(std::move(out)); }};
}

std::vector<std::uint8_t> encodeWav(const std::vector<float>& interleavedStereo) {
  const std::uint32_t dataBytes = std::uint32_t(interleavedStereo.size() * sizeof(float));
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out its own first 8 bytes: one stereo frame has 8 data bytes, so 44 is
  // written for a 52-byte file.
  put32(out, 36 + dataBytes);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put32(out, 16);
  put16(out, 3);  // IEEE float
  put16(out, kChannels);
  put32(out, kSampleRate);
  put32(out, kSampleRate * kChannels * 4);
  put16(out, kChannels * 4);
  put16(out, 32);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  put32(out, dataBytes);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(interleavedStereo.data());
  out.insert(out.end(), bytes, bytes + dataBytes);
  return out;
}

}  // namespace plat
