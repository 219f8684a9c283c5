/*
 * Runs start-up one step per frame and stops all sound on request. Each frame raises the step and
 * runs the stage listed for it, if there is one. A launch message holds the count; its dismissal
 * jumps to the last step and sets up the main screen directly.
 */
#include "root/shell.h"

#include <array>

namespace velzora {

// Pending starts are cancelled too, or one already scheduled would sound after the stop.
void Shell::stopAllSound() {
  const ShellParts& r = parts_;
  r.platform.audio.stopAll();
  r.loopPlayer.cancelPendingStart();
  r.loopPatterns.cancelSoloCompasStart();
  r.karaoke.cancelKaraokeStarts();
}

namespace {

struct StartupStage {
  int step;
  void (*run)(Shell&, const ShellParts&);
};

// openStores has to come before countLaunch, which reads and writes the main store.
constexpr std::array<StartupStage, 7> kStartupStages{{
    {1, [](Shell& shell, const ShellParts&) { shell.openStores(); }},
    {21, [](Shell& shell, const ShellParts&) { shell.initListState(); }},
    {44, [](Shell& shell, const ShellParts&) { shell.initPlayerState(); }},
    {55, [](Shell&, const ShellParts& parts) { parts.clipCatalogue.buildClipCatalogueAlegrias(); }},
    {61, [](Shell&, const ShellParts& parts) { parts.clipCatalogue.buildClipCatalogueSolea(); }},
    {72, [](Shell& shell, const ShellParts&) { shell.countLaunch(); }},
    {Shell::kLastStartupStep, [](Shell& shell, const ShellParts&) { shell.setUpMainScreen(); }},
}};

}  // namespace

// The launch messages are added last so that they lie over the splash, which is still visible when
// they show.
void Shell::buildShellObjects() {
  buildDanceBuilderObjects();
  buildSharedDisplays();
  buildLaunchMessages();
}

void Shell::startUp() {
  startupListener_ = parts_.platform.loop.onFrame([this] { runStartupStep(); });
}

void Shell::runStartupStep() {
  if (startupHeld || startupStep >= kLastStartupStep) return;
  ++startupStep;
  for (const StartupStage& stage : kStartupStages)
    if (stage.step == startupStep) stage.run(*this, parts_);
}

// A second dismissal finds the hold gone and returns, so the main screen is not set up twice.
void Shell::continueToMainScreen() {
  if (!startupHeld) return;
  startupHeld = false;
  startupStep = kLastStartupStep;
  setUpMainScreen();
}

}  // namespace velzora
