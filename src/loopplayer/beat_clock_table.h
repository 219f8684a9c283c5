#pragma once
// Which beat clock follows which LoopCode, how many ticks a loop is cut
// into, and the clock frame shown on each tick. Frames are 1-based.

#include <array>
#include <cstddef>

#include "loopplayer/loop_code.h"

namespace velzora {

enum class BeatClockDial { Relojitode12, Relojitode4, Relojitode5, Relojitode3 };

// Ticks fromTick..toTick show `frame`.
struct TickRun {
  int fromTick;
  int toTick;
  int frame;
};

struct BeatClockGroup {
  std::array<int, 12> codes;  // numbers of the group's LoopCodes
  int codeCount;
  BeatClockDial clock;
  int ticks;       // ticks per loop
  int startFrame;  // shown for the whole first tick after a start
  std::array<TickRun, 14> runs;
  int runCount;
};

inline constexpr std::array<BeatClockGroup, 8> kBeatClockGroups{{
    // Soleá
    {{0, 100, 102},
     3,
     BeatClockDial::Relojitode12,
     48,
     12,
     {{{0, 0, 11},
       {1, 4, 12},
       {5, 8, 1},
       {9, 12, 2},
       {13, 16, 3},
       {17, 20, 4},
       {21, 24, 5},
       {25, 28, 6},
       {29, 32, 7},
       {33, 36, 8},
       {37, 40, 9},
       {41, 44, 10},
       {45, 47, 11}}},
     13},
    // Alegrías and its patterns; Bulerías al 12 and patterns 2 to 4 of its panel
    {{1, 12, 13, 14, 15, 16, 111, 21, 211, 212, 213},
     11,
     BeatClockDial::Relojitode12,
     24,
     12,
     {{{0, 0, 11},
       {1, 2, 12},
       {3, 4, 1},
       {5, 6, 2},
       {7, 8, 3},
       {9, 10, 4},
       {11, 12, 5},
       {13, 14, 6},
       {15, 15, 7},
       {16, 16, 13},
       {17, 18, 8},
       {19, 20, 9},
       {21, 22, 10},
       {23, 23, 11}}},
     14},
    // Fandangos
    {{3, 31, 32, 33, 34},
     5,
     BeatClockDial::Relojitode12,
     24,
     12,
     {{{0, 0, 11},
       {1, 2, 12},
       {3, 4, 1},
       {5, 6, 2},
       {7, 8, 3},
       {9, 10, 4},
       {11, 12, 5},
       {13, 14, 15},
       {15, 16, 13},
       {17, 18, 14},
       {19, 19, 16},
       {20, 20, 9},
       {21, 22, 10},
       {23, 23, 11}}},
     14},
    // Bulerías al golpe and Jaleos; Bulerías de Jerez; pattern 1 of the Bulerías al 12 panel
    {{4, 41, 42, 43, 44, 23, 231, 233, 234, 235, 236, 2},
     12,
     BeatClockDial::Relojitode12,
     24,
     17,
     {{{0, 0, 11},
       {1, 2, 17},
       {3, 4, 1},
       {5, 6, 18},
       {7, 8, 19},
       {9, 10, 20},
       {11, 12, 5},
       {13, 14, 21},
       {15, 16, 13},
       {17, 18, 8},
       {19, 20, 9},
       {21, 22, 10},
       {23, 23, 11}}},
     13},
    // Tientos
    {{6, 61, 62, 63},
     4,
     BeatClockDial::Relojitode4,
     16,
     8,
     {{{0, 1, 8}, {2, 3, 1}, {4, 5, 2}, {6, 7, 3}, {8, 9, 4}, {10, 11, 5}, {12, 13, 6}, {14, 15, 7}}},
     8},
    // Rumba, Tangos, Tanguillos, Zapateado
    {{8, 9, 10, 11, 81, 82, 83, 91, 92, 93, 94, 95},
     12,
     BeatClockDial::Relojitode4,
     16,
     8,
     {{{0, 0, 7},
       {1, 2, 8},
       {3, 4, 1},
       {5, 6, 2},
       {7, 8, 3},
       {9, 10, 4},
       {11, 12, 5},
       {13, 14, 6},
       {15, 15, 7}}},
     9},
    // Seguiriya
    {{5, 51, 52, 53},
     4,
     BeatClockDial::Relojitode5,
     24,
     2,
     {{{0, 0, 1},
       {1, 2, 2},
       {3, 4, 3},
       {5, 6, 4},
       {7, 8, 5},
       {9, 10, 6},
       {11, 12, 7},
       {13, 14, 8},
       {15, 16, 9},
       {17, 18, 10},
       {19, 20, 11},
       {21, 22, 12},
       {23, 23, 1}}},
     13},
    // Sevillanas
    {{7, 71},
     2,
     BeatClockDial::Relojitode3,
     24,
     12,
     {{{0, 0, 8}, {1, 4, 12}, {5, 8, 4}, {9, 12, 8}, {13, 16, 12}, {17, 20, 4}, {21, 23, 8}}},
     7},
}};

// The group of `code`, or nullptr for a code no clock follows.
constexpr const BeatClockGroup* beatClockGroup(LoopCode code) {
  for (const auto& group : kBeatClockGroups)
    for (int i = 0; i < group.codeCount; ++i)
      if (group.codes[static_cast<std::size_t>(i)] == number(code)) return &group;
  return nullptr;
}

// The frame of tick t (0..ticks-1) within a loop.
constexpr int frameForTick(const BeatClockGroup& group, int t) {
  for (int i = 0; i < group.runCount; ++i) {
    const TickRun& run = group.runs[static_cast<std::size_t>(i)];
    if (t >= run.fromTick && t <= run.toTick) return run.frame;
  }
  return group.startFrame;
}

}  // namespace velzora
