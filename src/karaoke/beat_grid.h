#pragma once
// The beat grid of a karaoke song: a position of the cante channel, in ms,
// placed on windows of one beat each. Window k spans k x B to (k + 1) x B,
// bounds excluded; window 1 is the second lead-in beat, and from window 2 on
// compás c holds beats 1..12 in windows 12c - 10 .. 12c + 1.

#include <array>
#include <cstdint>
#include <optional>

namespace velzora::karaoke {

// The sheet's cells, one a beat along a line: wide enough for a syllable at
// the sheet's size with room between words. Line cells start left of the
// player's origin so that a line's ten sung beats fit on the stage.
inline constexpr double kBeatCell = 58;
inline constexpr double kSheetLeft = -84;

// The y of the first red lyric mask at beat 1 of compás c (index c; 0 unused).
inline constexpr std::array<int, 12> kLineOffset{0, 160, 210, 260, 310, 370, 420, 470, 520, 570, 620, 670};
inline constexpr std::int64_t kRestY = 160;
inline constexpr int kLastScrollingCompas = 9;
// The sheets rise through each scrolling beat 12 at this speed, whatever the
// frame rate: 2 px a frame at 30 frames a second.
inline constexpr double kScrollPxPerSecond = 60;

struct GridStep {
  int beat = 0;  // 0..12
  bool ends = false;
  std::optional<double> firstMaskY;  // set only in window 1 and on beat 1
  double yagregado = kRestY;         // after this frame's scroll
};

// `endBeat` N: the song ends once p passes N x B. `frameMs` is the time one
// display frame stands for.
GridStep placeOnGrid(double positionMs, double beatMs, int endBeat, double yagregado, double frameMs);

}  // namespace velzora::karaoke
