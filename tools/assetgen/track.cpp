/*
 * Mixes hits into the buffer by addition, so overlapping hits sum; peak scaling is a separate
 * call.
 */
#include "track.h"

#include "envelope.h"

namespace assetgen {

void Track::add(const std::vector<float>& hit, std::int64_t at, float gain) {
  const std::int64_t n = frames();
  if (n == 0) return;
  for (std::size_t i = 0; i < hit.size(); ++i) {
    std::int64_t pos = at + std::int64_t(i);
    if (wraps_) {
      pos %= n;
      // C++ remainders keep the sign: with n = 10, position -3 stays -3 and becomes 7 here.
      if (pos < 0) pos += n;
    } else if (pos < 0) {
      continue;
    } else if (pos >= n) {
      break;
    }
    samples_[std::size_t(pos)] += gain * hit[i];
  }
}

void Track::normalize(float peak) { scaleToPeak(samples_, peak); }

}  // namespace assetgen
