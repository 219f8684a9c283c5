#pragma once
// The app's shell: the shared state of start-up, launch messages,
// main-screen wiring and colour states.

#include <array>
#include <memory>
#include <string>

#include "platform/connectivity.h"
#include "platform/display.h"
#include "platform/event_loop.h"
#include "platform/local_store.h"
#include "platform/sound.h"
#include "root/launch_messages.h"
#include "root/shell_parts.h"
#include "services/all_sound.h"
#include "services/app_stores.h"
#include "services/colour_states.h"
#include "services/dance_builder_palo.h"
#include "services/loading_display.h"
#include "services/online_state.h"
#include "services/screen_state.h"
#include "services/startup_progress.h"

namespace velzora {

struct Shell : AllSound, ColourStates, OnlineState, AppStores, DanceBuilderPalo, StartupProgress {
  explicit Shell(const ShellParts& parts) : parts_(parts) {}

  // ---- Shared state -------------------------------------------------------
  std::string version;
  bool menusubeVantal = false;

  // ---- The shared displays -------------------------------------------------
  // Shared by both modes: the loading display.
  LoadingDisplay loadingDisplay;
  // Which screen shows, asked by the back key and the handlers that act by screen.
  ScreenState screen;
  // What start-up shows until the main screen is set up.
  plat::Clip* splash = nullptr;
  // Launch messages.
  Mensaje01_1* Mensaje01 = nullptr;
  Mensaje03_5* Mensaje03 = nullptr;
  Mensaje04_4* Mensaje04 = nullptr;

  // ---- Operations ---------------------------------------------------------
  // Creates this part's objects on the main screen, in z-order.
  void buildShellObjects();
  // Runs the start-up sequence, one step per display frame.
  void startUp();
  // Every stop of all sound but the loop player's own restart steps goes
  // through here.
  void stopAllSound() override;

  // Start-up stages, each run once, on its step.
  void openStores();
  void initListState();
  void initPlayerState();
  void countLaunch();
  void setUpMainScreen();
  // A launch message was dismissed: start-up goes on to the main screen.
  void continueToMainScreen();

 private:
  void runStartupStep();
  void buildDanceBuilderObjects();
  void buildSharedDisplays();
  void buildLaunchMessages();
  void showLaunchMessage(LaunchMessage& message);

  const ShellParts parts_;
  plat::ListenerId startupListener_ = 0;
};

}  // namespace velzora
