#include "platform/mp3_codec.h"

#include <mpg123.h>

#include <algorithm>
#include <mutex>

#include "platform/audio_format.h"

namespace plat {
namespace {

bool libraryReady() {
  static const bool ready = mpg123_init() == MPG123_OK;
  return ready;
}

class Mp3Decoder final : public Decoder {
 public:
  explicit Mp3Decoder(std::shared_ptr<PcmBuffer> out) : out_(std::move(out)) {
    int err = MPG123_OK;
    handle_ = libraryReady() ? mpg123_new(nullptr, &err) : nullptr;
    if (!handle_) {
      error_ = "MP3 decoder unavailable";
      return;
    }
    // Float out, at the file's own channel count; the buffer rounds it to
    // 16 bits once.
    mpg123_param(handle_, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET | MPG123_FORCE_FLOAT, 0.0);
    if (!allowNativeRatesOnly() || mpg123_open_feed(handle_) != MPG123_OK) error_ = "MP3 decoder setup failed";
  }
  ~Mp3Decoder() override {
    if (handle_) mpg123_delete(handle_);
  }
  Mp3Decoder(const Mp3Decoder&) = delete;
  Mp3Decoder& operator=(const Mp3Decoder&) = delete;

  bool feed(std::span<const std::uint8_t> bytes) override {
    if (!error_.empty()) return false;
    if (!bytes.empty() && mpg123_feed(handle_, bytes.data(), bytes.size()) != MPG123_OK) return fail();
    fed_ += bytes.size();
    return drain();
  }

  bool finish() override {
    if (!error_.empty()) return false;
    if (!drain()) return false;
    if (decoded_ == 0) {
      error_ = "no MP3 audio in the data";
      return false;
    }
    // The encoder's header tells the full length; fewer frames means the
    // file was cut short.
    const off_t expected = mpg123_length(handle_);
    if (expected > 0 && decoded_ < std::uint64_t(expected)) {
      error_ = "truncated MP3 data";
      return false;
    }
    return true;
  }

  const std::string& error() const override { return error_; }

 private:
  bool fail() {
    const char* why = mpg123_strerror(handle_);
    error_ = std::string("corrupt MP3 data: ") + (why ? why : "unknown");
    return false;
  }

  // Frame by frame, converting from libmpg123's own output buffer: reading
  // through mpg123_read would copy every decoded float once more.
  bool drain() {
    for (;;) {
      off_t frameNumber = 0;
      unsigned char* audio = nullptr;
      std::size_t bytes = 0;
      const int rc = mpg123_decode_frame(handle_, &frameNumber, &audio, &bytes);
      const std::size_t frames = bytes / (sizeof(float) * std::size_t(channels_));
      if (frames > 0) {
        if (decoded_ == 0) out_->expect(toldLength(), channels_);
        out_->append(reinterpret_cast<const float*>(audio), frames, channels_);
        decoded_ += frames;
      }
      if (rc == MPG123_OK || rc == MPG123_NEW_FORMAT) {
        if (rc == MPG123_NEW_FORMAT && !formatIsOurs()) return false;
        continue;
      }
      if (rc == MPG123_NEED_MORE || rc == MPG123_DONE) return true;
      return fail();
    }
  }

  // The length the stream's header tells, known once its first frame is
  // decoded, but no more than the bytes fed so far can hold: a header may
  // claim any length. The least a frame of 1152 samples takes at 44.1 kHz
  // is 104 bytes (32 kbit/s).
  std::uint64_t toldLength() const {
    const off_t told = mpg123_length(handle_);
    if (told <= 0) return 0;
    return std::min<std::uint64_t>(std::uint64_t(told), fed_ / 104 * 1152);
  }

  // Every rate at its own rate: a file not at 44.1 kHz is refused once its
  // format is known. Were only 44.1 kHz allowed, libmpg123 would resample
  // the others, and its resampler walks every frame a header claims (a Xing
  // count of 0x0fffffff costs seconds of CPU before the first sample).
  bool allowNativeRatesOnly() {
    mpg123_format_none(handle_);
    const long* rates = nullptr;
    std::size_t count = 0;
    mpg123_rates(&rates, &count);
    for (std::size_t i = 0; i < count; ++i)
      if (mpg123_format(handle_, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32) != MPG123_OK)
        return false;
    return true;
  }

  bool formatIsOurs() {
    long rate = 0;
    int channels = 0, encoding = 0;
    mpg123_getformat(handle_, &rate, &channels, &encoding);
    if (rate == kSampleRate && (channels == 1 || channels == 2) && encoding == MPG123_ENC_FLOAT_32) {
      channels_ = channels;
      return true;
    }
    error_ = "unsupported MP3 format (needs 44.1 kHz)";
    return false;
  }

  std::shared_ptr<PcmBuffer> out_;
  mpg123_handle* handle_ = nullptr;
  std::string error_;
  std::uint64_t decoded_ = 0;
  std::uint64_t fed_ = 0;
  int channels_ = kChannels;
};

bool looksLikeMp3(std::span<const std::uint8_t> head) {
  if (head[0] == 'I' && head[1] == 'D' && head[2] == '3') return true;
  return head[0] == 0xFF && (head[1] & 0xE0) == 0xE0;
}

}  // namespace

DecoderFormat mp3DecoderFormat() {
  return {"mp3", 3, looksLikeMp3,
          [](std::shared_ptr<PcmBuffer> out) { return std::make_unique<Mp3Decoder>(std::move(out)); }};
}

}  // namespace plat
