#pragma once
// The beat clocks' cycles: which dial, how many ticks a loop is cut into,
// and the clock frame shown on each tick. Frames are 1-based. Each palo's
// row in the palo table names the cycle its loops follow.

#include <array>
#include <cstddef>

namespace velzora {

enum class BeatClockDial { Relojitode12, Relojitode4, Relojitode5, Relojitode3 };

// Ticks fromTick..toTick show `frame`.
struct TickRun {
  int fromTick;
  int toTick;
  int frame;
};

struct ClockCycle {
  BeatClockDial clock;
  int ticks;       // ticks per loop
  int startFrame;  // shown for the whole first tick after a start
  std::array<TickRun, 14> runs;
  int runCount;
};

// Soleá
inline constexpr ClockCycle kSoleaClock{
    BeatClockDial::Relojitode12, 48, 12,
    {{{0, 0, 11}, {1, 4, 12}, {5, 8, 1}, {9, 12, 2}, {13, 16, 3}, {17, 20, 4}, {21, 24, 5}, {25, 28, 6}, {29, 32, 7},
      {33, 36, 8}, {37, 40, 9}, {41, 44, 10}, {45, 47, 11}}},
    13};

// Alegrías; Bulerías al 12
inline constexpr ClockCycle kAlegriasClock{
    BeatClockDial::Relojitode12, 24, 12,
    {{{0, 0, 11}, {1, 2, 12}, {3, 4, 1}, {5, 6, 2}, {7, 8, 3}, {9, 10, 4}, {11, 12, 5}, {13, 14, 6}, {15, 15, 7},
      {16, 16, 13}, {17, 18, 8}, {19, 20, 9}, {21, 22, 10}, {23, 23, 11}}},
    14};

// Fandangos
inline constexpr ClockCycle kFandangosClock{
    BeatClockDial::Relojitode12, 24, 12,
    {{{0, 0, 11}, {1, 2, 12}, {3, 4, 1}, {5, 6, 2}, {7, 8, 3}, {9, 10, 4}, {11, 12, 5}, {13, 14, 15}, {15, 16, 13},
      {17, 18, 14}, {19, 19, 16}, {20, 20, 9}, {21, 22, 10}, {23, 23, 11}}},
    14};

// Bulerías al golpe and Jaleos; Bulerías de Jerez
inline constexpr ClockCycle kBuleriasClock{
    BeatClockDial::Relojitode12, 24, 17,
    {{{0, 0, 11}, {1, 2, 17}, {3, 4, 1}, {5, 6, 18}, {7, 8, 19}, {9, 10, 20}, {11, 12, 5}, {13, 14, 21},
      {15, 16, 13}, {17, 18, 8}, {19, 20, 9}, {21, 22, 10}, {23, 23, 11}}},
    13};

// Tientos
inline constexpr ClockCycle kTientosClock{
    BeatClockDial::Relojitode4, 16, 8,
    {{{0, 1, 8}, {2, 3, 1}, {4, 5, 2}, {6, 7, 3}, {8, 9, 4}, {10, 11, 5}, {12, 13, 6}, {14, 15, 7}}},
    8};

// Rumba, Tangos, Tanguillos, Zapateado
inline constexpr ClockCycle kBinaryClock{
    BeatClockDial::Relojitode4, 16, 8,
    {{{0, 0, 7}, {1, 2, 8}, {3, 4, 1}, {5, 6, 2}, {7, 8, 3}, {9, 10, 4}, {11, 12, 5}, {13, 14, 6}, {15, 15, 7}}},
    9};

// Seguiriya
inline constexpr ClockCycle kSeguiriyaClock{
    BeatClockDial::Relojitode5, 24, 2,
    {{{0, 0, 1}, {1, 2, 2}, {3, 4, 3}, {5, 6, 4}, {7, 8, 5}, {9, 10, 6}, {11, 12, 7}, {13, 14, 8}, {15, 16, 9},
      {17, 18, 10}, {19, 20, 11}, {21, 22, 12}, {23, 23, 1}}},
    13};

// Sevillanas
inline constexpr ClockCycle kSevillanasClock{
    BeatClockDial::Relojitode3, 24, 12,
    {{{0, 0, 8}, {1, 4, 12}, {5, 8, 4}, {9, 12, 8}, {13, 16, 12}, {17, 20, 4}, {21, 23, 8}}},
    7};

// The frame of tick t (0..ticks-1) within a loop.
constexpr int frameForTick(const ClockCycle& group, int t) {
  for (int i = 0; i < group.runCount; ++i) {
    const TickRun& run = group.runs[static_cast<std::size_t>(i)];
    if (t >= run.fromTick && t <= run.toTick) return run.frame;
  }
  return group.startFrame;
}

}  // namespace velzora
