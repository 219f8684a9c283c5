#pragma once
// The positions that adding a step to a double again and again gives, bit
// for bit, without waiting on each addition.
//
// Between two powers of two every double is a multiple of one ulp u, so
// adding s to a position there rounds to the position plus s rounded to a
// multiple of u (the same d every time), as long as the sum stays below
// the next power of two and s is not exactly half-way between two
// multiples (where the rounding would follow the position's last bit). So
// the k-th position from a base is base + k * d, exact, and positions are
// independent of each other. Elsewhere (below 1, at a half-way step, across
// a power of two) the caller adds one step at a time.

#include <cstdint>

namespace velzora {

struct ExactRun {
  double base = 0;
  double d = 0;
  // base + k * d is the k-th sum for every k up to `steps` (0: none known).
  std::int64_t steps = 0;
  double at(std::int64_t k) const { return base + static_cast<double>(k) * d; }
};

ExactRun exactRunFrom(double base, double step);

}  // namespace velzora
