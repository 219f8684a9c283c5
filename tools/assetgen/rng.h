#pragma once
// A small seeded generator (splitmix64): the same recipe gives the same
// sound on every machine, which the standard distributions do not promise.

#include <cstdint>
#include <string_view>

namespace assetgen {

class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  double unit() { return double(next() >> 11) * 0x1.0p-53; }
  // Uniform in [-1, 1).
  double bipolar() { return 2.0 * unit() - 1.0; }
  // Uniform in [centre - spread, centre + spread).
  double around(double centre, double spread) { return centre + spread * bipolar(); }

 private:
  std::uint64_t state_;
};

// FNV-1a, to seed each asset from its name.
inline std::uint64_t seedFrom(std::string_view text, std::uint64_t salt = 0) {
  std::uint64_t h = 0xCBF29CE484222325ull ^ salt;
  for (unsigned char c : text) h = (h ^ c) * 0x100000001B3ull;
  return h;
}

}  // namespace assetgen
