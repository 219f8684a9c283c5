#pragma once
// A player never strikes the same way twice running: each stroke of an
// instrument is one of its takes, drawn at random but never the take before.

#include "rng.h"

namespace assetgen {

inline constexpr int kTakes = 4;

class RoundRobin {
 public:
  int next(Rng& rng) {
    int take = int(rng.unit() * (last_ < 0 ? kTakes : kTakes - 1));
    if (last_ >= 0 && take >= last_) ++take;
    last_ = take;
    return take;
  }

 private:
  int last_ = -1;
};

}  // namespace assetgen
