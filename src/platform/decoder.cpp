/*
 * Decodes audio whose format is not known beforehand: the first bytes are held, the registered
 * formats are asked in list order, and the first match makes the decoder that gets everything from
 * then on. The format list is shared by the process and guarded by a mutex. An error is final, as
 * later calls to feed and finish return false. decodeAll runs the whole sequence and then marks
 * the buffer complete or failed, which the sniffing decoder itself does not do.
 */
#include "platform/decoder.h"

#include <algorithm>
#include <mutex>

#include "platform/mp3_codec.h"
#include "platform/wav_codec.h"

namespace plat {
namespace {

std::mutex& formatsMutex() {
  static std::mutex m;
  return m;
}

std::vector<DecoderFormat>& formats() {
  static std::vector<DecoderFormat> list{wavDecoderFormat(), mp3DecoderFormat()};
  return list;
}

// Holds the first bytes until one format recognises them.
class SniffingDecoder final : public Decoder {
 public:
  explicit SniffingDecoder(std::shared_ptr<PcmBuffer> out) : out_(std::move(out)) {}

  bool feed(std::span<const std::uint8_t> bytes) override {
    if (!error_.empty()) return false;
    if (inner_) return forward(bytes);
    head_.insert(head_.end(), bytes.begin(), bytes.end());
    return pick(false);
  }

  bool finish() override {
    if (!error_.empty()) return false;
    if (!inner_ && !pick(true)) return false;
    if (!inner_) return false;
    if (!inner_->finish()) {
      error_ = inner_->error();
      return false;
    }
    return true;
  }

  const std::string& error() const override { return error_; }

 private:
  bool forward(std::span<const std::uint8_t> bytes) {
    if (inner_->feed(bytes)) return true;
    error_ = inner_->error();
    return false;
  }

  bool pick(bool atEnd) {
    // Copied so that matches and make run without the lock; registering a format from inside one
    // of them would otherwise lock the same mutex twice.
    std::vector<DecoderFormat> list;
    {
      std::lock_guard lock(formatsMutex());
      list = formats();
    }
    bool undecided = false;
    // A format that needs more bytes does not hold up the others: with 4 bytes held and formats
    // needing 12 and 3, the first is passed over and the second is asked.
    for (const auto& f : list) {
      if (head_.size() < f.magicBytes) {
        undecided = true;
        continue;
      }
      if (f.matches(std::span(head_).first(f.magicBytes))) {
        inner_ = f.make(out_);
        std::vector<std::uint8_t> held;
        held.swap(head_);
        return forward(held);
      }
    }
    if (undecided && !atEnd) return true;
    error_ = head_.empty() ? "empty audio file" : "unsupported or corrupt audio data";
    return false;
  }

  std::shared_ptr<PcmBuffer> out_;
  std::unique_ptr<Decoder> inner_;
  std::vector<std::uint8_t> head_;
  std::string error_;
};

}  // namespace

void registerDecoderFormat(DecoderFormat format) {
  std::lock_guard lock(formatsMutex());
  auto& list = formats();
  // A format of the same name is replaced, and the new one is asked last.
  std::erase_if(list, [&](const DecoderFormat& f) { return f.name == format.name; });
  list.push_back(std::move(format));
}

std::unique_ptr<Decoder> makeDecoder(std::shared_ptr<PcmBuffer> out) {
  return std::make_unique<SniffingDecoder>(std::move(out));
}

bool decodeAll(std::span<const std::uint8_t> bytes, const std::shared_ptr<PcmBuffer>& out, std::string& error) {
  auto decoder = makeDecoder(out);
  const bool ok = decoder->feed(bytes) && decoder->finish();
  if (ok) {
    out->markComplete();
  } else {
    error = decoder->error();
    out->markFailed();
  }
  return ok;
}

}  // namespace plat
