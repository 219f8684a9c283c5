#pragma once
// How long pictures lately took from their frame's handlers to the display:
// the median of the last few, so that one slow drawing (a whole window
// drawn again, the system busy elsewhere) does not move it.

#include <algorithm>
#include <array>
#include <cstddef>

namespace plat {

class DisplayLag {
 public:
  static constexpr std::size_t kPictures = 9;

  // Adds one picture's lag and returns the estimate.
  double add(double ms) {
    lags_[next_++ % kPictures] = std::max(0.0, ms);
    std::array<double, kPictures> sorted = lags_;
    const std::size_t n = std::min(next_, kPictures);
    std::nth_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(n / 2), sorted.begin() + std::ptrdiff_t(n));
    return sorted[n / 2];
  }

 private:
  std::array<double, kPictures> lags_{};
  std::size_t next_ = 0;
};

}  // namespace plat
