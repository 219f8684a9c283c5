#pragma once
// The app's shell: the root's shared state of start-up, launch messages, main-screen wiring and colour states.

namespace plat {
struct Platform;
}

namespace velzora {

class AppRoot;

struct Shell {
  // Creates this part's objects on the main screen, in z-order.
  void buildShellObjects();
  // Runs the start-up sequence, one step per display frame.
  void startUp();

 private:
  AppRoot& root();
};

}  // namespace velzora
