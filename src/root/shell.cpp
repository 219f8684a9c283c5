#include "root/shell.h"

#include <array>

#include "root/app_root.h"

namespace velzora {

void Shell::stopAllSound() {
  AppRoot& r = root();
  r.platform.audio.stopAll();
  r.cancelPendingStart();
  r.cancelSoloCompasStart();
  r.karaoke.cancelKaraokeStarts();
}

namespace {

struct StartupStage {
  int step;
  void (AppRoot::*run)();
};

constexpr std::array<StartupStage, 7> kStartupStages{{
    {1, &Shell::openStores},
    {21, &Shell::initListState},
    {44, &Shell::initPlayerState},
    {55, &ClipCatalogue::buildClipCatalogueAlegrias},
    {61, &ClipCatalogue::buildClipCatalogueSolea},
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
    if (stage.step == startupStep) (root().*stage.run)();
}

void Shell::continueToMainScreen() {
  if (!startupHeld) return;
  startupHeld = false;
  startupStep = kLastStartupStep;
  setUpMainScreen();
}

}  // namespace velzora
