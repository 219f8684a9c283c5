#pragma once
// The solo-compás panel's arithmetic: knob to tempo, tempo to its 10-bpm band.

#include <cmath>

namespace velzora {

inline constexpr int kSoloCompasTop = 240;

// Nearest whole number, halves upward.
inline double roundHalfUp(double v) { return std::floor(v + 0.5); }

// The speed fader's mapping on the panel's range; 0.66666 (not 2/3) so that
// the knob's right end still gives the top exactly.
inline int soloCompasTempo(double knobX, int minimum, int maximum) {
  const double level = roundHalfUp(knobX);
  return static_cast<int>(roundHalfUp(level * 0.66666 * (maximum - minimum) / 100)) + minimum;
}

// A multiple of 10 belongs to the band below it; only the bottom and the top
// have a band of their own.
inline int soloCompasBand(int tempo, int minimum) {
  if (tempo <= minimum + 10) return minimum;
  if (tempo == kSoloCompasTop) return kSoloCompasTop;
  return (tempo - 1) / 10 * 10;
}

}  // namespace velzora
