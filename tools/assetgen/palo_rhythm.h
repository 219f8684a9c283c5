#pragma once
// The shape of one compás: how many counts, which carry the accent, and how
// the counts group (e.g. 3+3+2+2+2 for a twelve-count palo).

#include <algorithm>
#include <vector>

namespace assetgen {

struct PaloRhythm {
  int beats = 12;
  std::vector<int> accents;   // 1-based counts
  std::vector<int> grouping;  // group lengths, summing to `beats`; empty means one group
  int subdivision = 2;        // pulses per count: 2 for binary palos, 3 for the 6/8 ones

  bool isAccent(int count) const { return std::find(accents.begin(), accents.end(), count) != accents.end(); }

  // The count heard on the beat `index` beats after one that fell on `opening`.
  int countAt(int opening, long index) const { return int((opening - 1 + index) % beats) + 1; }

  // True when `count` starts a group: where a strum or a bass naturally lands.
  bool startsGroup(int count) const {
    int start = 1;
    for (int length : grouping) {
      if (count == start) return true;
      start += length;
    }
    return count == 1;
  }
};

}  // namespace assetgen
