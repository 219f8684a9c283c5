#pragma once
// The loop-pattern panels of eleven palos and the dance builder's solo-compás panel.

namespace plat {
struct Platform;
}

namespace velzora {

class AppRoot;

struct LoopPatterns {
  // Creates this part's objects on the main screen, in z-order.
  void buildPatternPanels();

 private:
  AppRoot& root();
};

}  // namespace velzora
