#pragma once
// The shell's screens: home and the two modes, online state, the dance builder's side menu, tutorial and credits, the back key, the loops hint and drag scrolling.

namespace plat {
struct Platform;
}

namespace velzora {

class AppRoot;

struct ShellScreens {
  // Creates this part's objects on the main screen, in z-order.
  void buildShellScreens();

 private:
  AppRoot& root();
};

}  // namespace velzora
