#include "root/shell.h"

#include <array>

#include "root/app_root.h"

namespace velzora {

void Shell::stopAllSound() {
  AppRoot& r = root();
  r.platform.audio.stopAll();
  r.cancelPendingStart();
  r.cancelSoloCompasStart();
}
namespace {

struct StartupStage {
  int step;
  void (Shell::*run)();
};

// The streamed-clip catalogue takes steps 55 and 61 once it comes with the
// dance list; until then those steps only show the splash, like the others.
constexpr std::array<StartupStage, 5> kStartupStages{{
    {1, &Shell::openStores},
    {21, &Shell::initListState},
    {44, &Shell::initPlayerState},
    {72, &Shell::countLaunch},
    {Shell::kLastStartupStep, &Shell::setUpMainScreen},
}};

}  // namespace

AppRoot& Shell::root() { return static_cast<AppRoot&>(*this); }

void Shell::buildShellObjects() {
  buildDanceBuilderObjects();
  buildSharedDisplays();
  buildLaunchMessages();
}

void Shell::startUp() {
  startupListener_ = root().platform.loop.onFrame([this] { runStartupStep(); });
}

void Shell::runStartupStep() {
  if (startupHeld || startupStep >= kLastStartupStep) return;
  ++startupStep;
  for (const StartupStage& stage : kStartupStages)
    if (stage.step == startupStep) (this->*stage.run)();
}

void Shell::continueToMainScreen() {
  if (!startupHeld) return;
  startupHeld = false;
  startupStep = kLastStartupStep;
  setUpMainScreen();
}

}  // namespace velzora
