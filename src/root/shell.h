#pragma once
// The app's shell: the root's shared state of start-up, launch messages,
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
#include "services/all_sound.h"
#include "services/colour_states.h"
#include "services/loading_display.h"
#include "services/screen_state.h"

namespace velzora {

class AppRoot;
class FaderVolumen_208;
class InfoCantesPanel;
class KaraokePlayer;
class MisBailes;
class StyleList;

struct Shell : AllSound, ColourStates {
  // ---- Shared state -------------------------------------------------------
  std::string version;
  std::shared_ptr<plat::LocalStore> so;  // main store: `abierto`, `aviso01mostrado`
  int palocantes = 0;                    // TablaoPalo: 0 Soleá, 1 Alegrías, 1000 none
  bool isOnline = false;
  std::string connectivityProbeUrl;
  std::unique_ptr<plat::ConnectivityMonitor> monitor;
  bool menusubeVantal = false;

  // Saved dances of Alegrías and of Soleá.
  std::shared_ptr<plat::LocalStore> mibailealegrias;
  std::shared_ptr<plat::LocalStore> mibailesolea;
  // Karaoke stems' channels and the chosen song.
  std::shared_ptr<plat::Channel> canalpalmas;
  std::shared_ptr<plat::Channel> canalcante;
  std::shared_ptr<plat::Channel> canalguitarra;
  std::shared_ptr<plat::Channel> canalcantekaraokesolea;
  std::string infokaraoke;

  // ---- Start-up sequence --------------------------------------------------
  static constexpr int kLastStartupStep = 73;
  int startupStep = 0;        // 0 before the first frame, then 1..73
  bool startupHeld = false;   // held on a launch message at step 72

  // ---- Objects of the dance builder and the shared displays ---------------
  // Style lists and their windows (Mascara[1..8], index 0 unused).
  StyleList* AlegriasCante = nullptr;
  StyleList* AlegriasGuitarra = nullptr;
  StyleList* AlegriasCompas = nullptr;
  StyleList* AlegriasBaile = nullptr;
  StyleList* SoleaCante = nullptr;
  StyleList* SoleaGuitarra = nullptr;
  StyleList* SoleaBaile = nullptr;
  StyleList* SoleaCompas = nullptr;
  std::array<plat::Clip*, 9> Mascara{};
  InfoCantesPanel* InfoCantes = nullptr;
  MisBailes* MiBaile = nullptr;
  KaraokePlayer* karaokealegrias = nullptr;
  KaraokePlayer* karaokesolea = nullptr;
  // Placed clips named after three of the tracks.
  plat::Clip* cante = nullptr;
  plat::Clip* Guitarra = nullptr;
  plat::Clip* Baile = nullptr;
  // Shared by both modes: volume fader and loading display.
  FaderVolumen_208* fader2 = nullptr;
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
  AppRoot& root();
  void runStartupStep();
  void buildDanceBuilderObjects();
  void dressDanceBuilderControls();
  void buildSharedDisplays();
  void buildLaunchMessages();
  void showLaunchMessage(LaunchMessage& message);

  plat::ListenerId startupListener_ = 0;
};

}  // namespace velzora
