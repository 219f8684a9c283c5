#pragma once
// A check of the stores' durability, for the kill-and-restart test: when
// VELZORA_SAVE_LOOP names a first number, the app saves dances over and
// over, each save in an event of its own, the palo and dance taking turns.
// On stdout it says "saving N PALO DANCE" before save N and "committed N
// PALO DANCE" once the store has it on disk. Save N fills slot MM with the
// clip kSaveLoopClips[(N + MM) % 5], (N + MM) % 7 plays and the label
// "Tirititrán N/MM", so a reader can tell which save a dance holds.

#include <array>

#include "platform/environment.h"

namespace velzora {

class AppRoot;

inline constexpr std::array<const char*, 5> kSaveLoopClips{"alco01", "alca00", "soca22", "espera", "algu04x03"};

void startSaveLoopIfAsked(AppRoot& app, const plat::Environment& environment);

}  // namespace velzora
