#include "root/shell.h"

#include <array>

#include "root/app_root.h"

namespace velzora {

void Shell::stopAllSound() {
  AppRoot& r = root();
  r.platform.audio.stopAll();
  r.loopPlayer.cancelPendingStart();
  r.loopPatterns.cancelSoloCompasStart();
  r.karaoke.cancelKaraokeStarts();
}

namespace {

struct StartupStage {
  int step;
  void (*run)(AppRoot&);
};

constexpr std::array<StartupStage, 7> kStartupStages{{
    {1, [](AppRoot& r) { r.openStores(); }},
    {21, [](AppRoot& r) { r.initListState(); }},
    {44, [](AppRoot& r) { r.initPlayerState(); }},
    {55, [](AppRoot& r) { r.clipCatalogue.buildClipCatalogueAlegrias(); }},
    {61, [](AppRoot& r) { r.clipCatalogue.buildClipCatalogueSolea(); }},
    {72, [](AppRoot& r) { r.countLaunch(); }},
    {Shell::kLastStartupStep, [](AppRoot& r) { r.setUpMainScreen(); }},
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
    if (stage.step == startupStep) stage.run(root());
}

void Shell::continueToMainScreen() {
  if (!startupHeld) return;
  startupHeld = false;
  startupStep = kLastStartupStep;
  setUpMainScreen();
}

}  // namespace velzora
