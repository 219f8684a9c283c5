#pragma once
// How far start-up has come: one step a display frame, held on a launch
// message at step 72, the main screen set up at the last.

namespace velzora {

struct StartupProgress {
  static constexpr int kLastStartupStep = 73;
  int startupStep = 0;        // 0 before the first frame, then 1..73
  bool startupHeld = false;   // held on a launch message at step 72

  bool mainScreenSetUp() const { return startupStep >= kLastStartupStep; }
};

}  // namespace velzora
