#pragma once
// The per-frame loop choice: the chosen tempo from the speed knob and the loop sample from the loop table.

#include <memory>
#include <string>

#include "platform/platform.h"

namespace velzora {

struct LoopPlayer;
class ScriptAudios_84;

struct LoopChoice {
  // The choice sets `player`'s tempo and loop sample.
  LoopChoice(plat::Platform& platform, LoopPlayer& player);

  // Creates this part's objects on the main screen, in z-order: the choice's
  // clip inside the speed fader `fader1`, so buildSpeedFader() must run first.
  void buildLoopChoice();

  // The clip that runs the choice on every display frame. It has no instance
  // name on the stage; this is the only handle to it.
  ScriptAudios_84* scriptAudios = nullptr;

  // Name of the sample the choice last put into `_mp3`, empty until the first
  // one; a chooser's own sample leaves it as it was.
  std::string sampleChosen;

 private:
  friend class ScriptAudios_84;
  // One run of the choice: tempo from the knob, then the sample for it.
  void chooseLoop();
  void putSample(const std::string& name, int bpm);

  std::shared_ptr<plat::Sound> lastSample_;
  plat::Platform& platform_;
  LoopPlayer& player_;
};

}  // namespace velzora
