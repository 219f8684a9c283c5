#pragma once
// The loop player engine: the varispeed player, its block sizes, the speed fader and the beat-clock drive.

namespace plat {
struct Platform;
}

namespace velzora {

class AppRoot;

struct LoopPlayer {
  // Creates this part's objects on the main screen, in z-order.
  void buildSpeedFader();

 private:
  AppRoot& root();
};

}  // namespace velzora
