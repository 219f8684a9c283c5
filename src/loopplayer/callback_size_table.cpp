/*
 * Looks up how many frames a block of the loop player holds. callbackSize() takes one of two
 * paths: the metronome reads the accent table below, while other codes read the runs kept with
 * their recording. When no run covers the tempo, the metronome falls back to the default size and
 * a recording to its own otherBlocks. callbackSizesByCode() flattens the recordings' runs into one
 * list, but callbackSize() does not go through it.
 */
#include "loopplayer/callback_size_table.h"

#include <optional>
#include <vector>

#include "loopplayer/palo_table.h"

namespace velzora {
namespace {

// A row holds accent, frames, first and last tempo, both ends included. Within one accent no two
// rows share a tempo, so their order does not matter; if rows overlapped, the earlier one would
// win in sizeAt().
constexpr CallbackSizeRun kByAccent[] = {
    {3, 8000, 80, 80}, {3, 8000, 156, 156}, {3, 8000, 157, 157},
    {3, 7000, 64, 64}, {3, 7000, 96, 96}, {3, 7000, 101, 101}, {3, 7000, 105, 105}, {3, 7000, 107, 107},
    {3, 6500, 159, 161},
    {3, 6144, 60, 60}, {3, 6144, 69, 69}, {3, 6144, 87, 87}, {3, 6144, 88, 88}, {3, 6144, 119, 121},
    {3, 6144, 135, 137}, {3, 6144, 185, 185}, {3, 6144, 187, 189}, {3, 6144, 191, 193}, {3, 6144, 228, 228},
    {3, 6144, 229, 229}, {3, 6144, 231, 233}, {3, 6144, 235, 237}, {3, 6144, 239, 241},
    {2, 8000, 71, 71}, {2, 8000, 104, 104}, {2, 8000, 105, 105}, {2, 8000, 199, 201}, {2, 8000, 203, 203},
    {2, 7000, 204, 204}, {2, 7000, 205, 205}, {2, 7000, 207, 209}, {2, 7000, 211, 213},
    {2, 6144, 64, 64}, {2, 6144, 79, 79}, {2, 6144, 80, 80}, {2, 6144, 91, 91}, {2, 6144, 92, 92},
    {2, 6144, 124, 124}, {2, 6144, 125, 125}, {2, 6144, 127, 129}, {2, 6144, 153, 153}, {2, 6144, 155, 157},
    {2, 6144, 159, 161},
    {2, 5000, 107, 107},
    {1, 7000, 103, 105}, {1, 7000, 107, 107}, {1, 7000, 205, 205}, {1, 7000, 207, 209}, {1, 7000, 211, 213},
    {1, 6144, 63, 65}, {1, 6144, 76, 76}, {1, 6144, 77, 77}, {1, 6144, 79, 79}, {1, 6144, 80, 80},
    {1, 6144, 144, 144}, {1, 6144, 145, 145}, {1, 6144, 147, 149}, {1, 6144, 151, 153}, {1, 6144, 155, 157},
    {1, 6144, 159, 161}, {1, 6144, 259, 259}, {1, 6144, 260, 260},
    {1, 3000, 100, 100}, {1, 3000, 101, 101},
    {4, 8000, 207, 207},
    {4, 7500, 211, 211},
    {4, 7000, 140, 140}, {4, 7000, 143, 143}, {4, 7000, 171, 171},
    {4, 6144, 64, 64}, {4, 6144, 68, 68}, {4, 6144, 75, 75}, {4, 6144, 76, 76}, {4, 6144, 80, 80}, {4, 6144, 91, 91},
    {4, 6144, 92, 92}, {4, 6144, 99, 99}, {4, 6144, 115, 117}, {4, 6144, 127, 129}, {4, 6144, 157, 157},
    {4, 6144, 159, 161}, {4, 6144, 179, 181}, {4, 6144, 183, 183}, {4, 6144, 184, 184}, {4, 6144, 247, 249},
    {4, 6144, 251, 253}, {4, 6144, 255, 257},
    {4, 5000, 212, 212}, {4, 5000, 213, 213},
    {4, 3500, 85, 85},
    {4, 3000, 61, 61}, {4, 3000, 71, 71}, {4, 3000, 107, 107}, {4, 3000, 141, 141}, {4, 3000, 208, 208},
    {4, 3000, 209, 209},
};

std::optional<int> sizeAt(std::span<const CallbackSizeRun> runs, int key, int tempo) {
  for (const auto& run : runs)
    if (run.key == key && tempo >= run.fromBpm && tempo <= run.toBpm) return run.size;
  return std::nullopt;
}

}  // namespace

std::span<const CallbackSizeRun> callbackSizesByCode() {
  // Filled on the first call and not changed afterwards, so the returned span stays valid for
  // later callers. Only the first `count` values of a loop's blocks are taken, since the array
  // behind them may be longer than its runs.
  static const std::vector<CallbackSizeRun> runs = [] {
    std::vector<CallbackSizeRun> all;
    for (const PaloEntry& palo : kPaloTable)
      for (const LoopRecording& loop : palo.loops)
        for (const BlockRun& run : std::span(loop.blocks.values).first(loop.blocks.count))
          all.push_back({number(loop.code), run.size, run.fromBpm, run.toBpm});
    return all;
  }();
  return runs;
}
std::span<const CallbackSizeRun> callbackSizesByAccent() { return kByAccent; }

int callbackSize(int palo, int tempo, const std::array<bool, 5>& acento) {
  if (palo == number(LoopCode::Metronome)) {
    int size = kDefaultCallbackFrames;
    // Where several accents are on, the last of them in this order decides.
    for (int accent : {3, 2, 1, 4}) {
      if (!acento[static_cast<std::size_t>(accent)]) continue;
      // With accents 3 and 4 on at tempo 80, accent 3 gives 8000 and accent 4 then replaces it
      // with 6144. At tempo 156 accent 4 has no row, so the 8000 of accent 3 stands.
      if (auto found = sizeAt(kByAccent, accent, tempo)) size = *found;
    }
    return size;
  }
  const LoopRecording* loop = recordingOf(LoopCode{palo});
  // A number without a recording gets the default size instead of an error.
  if (!loop) return kDefaultCallbackFrames;
  for (const BlockRun& run : std::span(loop->blocks.values).first(loop->blocks.count))
    if (tempo >= run.fromBpm && tempo <= run.toBpm) return run.size;
  return loop->otherBlocks;
}

}  // namespace velzora
