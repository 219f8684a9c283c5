#pragma once
// The per-frame loop choice: the chosen tempo from the speed knob and the loop sample from the loop table.

namespace plat {
struct Platform;
}

namespace velzora {

class AppRoot;

struct LoopChoice {
  // Creates this part's objects on the main screen, in z-order.
  void buildLoopChoice();

 private:
  AppRoot& root();
};

}  // namespace velzora
