#pragma once
// What the app does while the kill-and-restart check kills it: it saves
// dances over and over from save `first` on, each save in an event of its
// own, the palo and dance taking turns. On stdout it says "saving N PALO
// DANCE" before save N and "committed N PALO DANCE" once the store has it on
// disk. Save N fills slot MM with the clip kSaveLoopClips[(N + MM) % 5],
// (N + MM) % 7 plays and the label "Tirititrán N/MM", so a reader can tell
// which save a dance holds.

#include <array>

namespace velzora {

class AppRoot;

inline constexpr std::array<const char*, 5> kSaveLoopClips{"alco01", "alca00", "soca22", "espera", "algu04x03"};

void startSaveLoop(AppRoot& app, long first);

}  // namespace velzora
