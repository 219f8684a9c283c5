#pragma once
// The compás player: palo list, accompaniments and metronome accents, play and stop, beat clocks, side menu and further palos.

namespace plat {
struct Platform;
}

namespace velzora {

class AppRoot;

struct CompasPlayer {
  // Creates this part's objects on the main screen, in z-order.
  void buildCompasObjects();

 private:
  AppRoot& root();
};

}  // namespace velzora
