#pragma once
// Brings a take to a loudness (BS.1770, LUFS) under a peak ceiling. Where
// the gain would lift its loudest hits past the ceiling, a look-ahead
// limiter lowers them alone: the gain falls over 2 ms before such a hit and
// comes back over 40 ms after it, so the hits keep their shape.

#include <vector>

namespace assetgen {

struct Level {
  double lufs;
  float ceiling;  // linear sample peak
};

// `wraps`: a loop, limited and measured round its end.
void levelTo(std::vector<float>& samples, const Level& level, bool wraps);

// Takes out what lies under 20 Hz: an offset, or a drift no one hears but
// the speaker's cone. A loop is filtered round its end, so it still joins.
void removeDrift(std::vector<float>& samples, bool wraps);

}  // namespace assetgen
