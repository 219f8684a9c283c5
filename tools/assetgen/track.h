#pragma once
// A mono buffer that hits are mixed into. A looping track wraps a hit that
// runs past its end back into its start, so the loop joins seamlessly; a
// clip track cuts it off.

#include <cstdint>
#include <vector>

namespace assetgen {

class Track {
 public:
  Track(std::int64_t frames, bool wraps) : samples_(std::size_t(frames), 0.0f), wraps_(wraps) {}

  void add(const std::vector<float>& hit, std::int64_t at, float gain = 1.0f);

  // Scales the whole track so its peak sits at `peak` (linear); silence stays silent.
  void normalize(float peak);

  std::int64_t frames() const { return std::int64_t(samples_.size()); }
  std::vector<float>& samples() { return samples_; }
  std::vector<float> release() { return std::move(samples_); }

 private:
  std::vector<float> samples_;
  bool wraps_;
};

}  // namespace assetgen
