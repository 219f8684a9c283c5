#include "mp3_encoder.h"

#include <lame/lame.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "sample_rate.h"

namespace assetgen {
namespace {

struct LameCloser {
  void operator()(lame_global_flags* gf) const { lame_close(gf); }
};
using Lame = std::unique_ptr<lame_global_flags, LameCloser>;

constexpr int kChunk = 8192;

Lame openEncoder() {
  Lame gf(lame_init());
  if (!gf) throw std::runtime_error("lame_init failed");
  lame_set_num_channels(gf.get(), 1);
  lame_set_mode(gf.get(), MONO);
  lame_set_in_samplerate(gf.get(), kSampleRate);
  lame_set_out_samplerate(gf.get(), kSampleRate);
  lame_set_VBR(gf.get(), vbr_default);
  // Modest quality: two hours of synthesized clips stay small and quick to make.
  lame_set_VBR_quality(gf.get(), 6.0f);
  lame_set_quality(gf.get(), 2);
  lame_set_bWriteVbrTag(gf.get(), 1);
  lame_set_write_id3tag_automatic(gf.get(), 0);
  if (lame_init_params(gf.get()) < 0) throw std::runtime_error("lame_init_params failed");
  return gf;
}

void check(int written) {
  if (written < 0) throw std::runtime_error("lame encoding failed: " + std::to_string(written));
}

}  // namespace

std::vector<std::uint8_t> encodeMp3(const std::vector<float>& mono) {
  Lame gf = openEncoder();
  std::vector<std::uint8_t> out;
  // Worst case the encoder documents: 1.25 * samples + 7200.
  std::vector<unsigned char> buffer(kChunk * 5 / 4 + 7200);
  for (std::size_t first = 0; first < mono.size(); first += kChunk) {
    const int n = int(std::min<std::size_t>(kChunk, mono.size() - first));
    const int written = lame_encode_buffer_ieee_float(gf.get(), mono.data() + first, mono.data() + first, n,
                                                      buffer.data(), int(buffer.size()));
    check(written);
    out.insert(out.end(), buffer.begin(), buffer.begin() + written);
  }
  const int flushed = lame_encode_flush(gf.get(), buffer.data(), int(buffer.size()));
  check(flushed);
  out.insert(out.end(), buffer.begin(), buffer.begin() + flushed);

  // The first frame was a placeholder; now that the lengths are known, the
  // real info tag (delay, padding, frame count) goes over it.
  const std::size_t tag = lame_get_lametag_frame(gf.get(), buffer.data(), buffer.size());
  if (tag == 0 || tag > out.size()) throw std::runtime_error("no LAME info tag");
  std::copy(buffer.begin(), buffer.begin() + std::ptrdiff_t(tag), out.begin());
  return out;
}

}  // namespace assetgen
