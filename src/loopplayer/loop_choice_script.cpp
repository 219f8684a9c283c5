#include "loopplayer/loop_choice_script.h"

#include <memory>

#include "loopplayer/loop_choice.h"

namespace velzora {

ScriptAudios_84::ScriptAudios_84(LoopChoice& choice, plat::EventLoop& loop) : plat::Clip("", 1) {
  // The knob's place in pixels is written but not drawn: the user reads the
  // tempo beside the knob, and a bare number by the fader explains nothing.
  setMouseEnabled(false);
  auto level = std::make_unique<plat::TextField>("displaylevel");
  level->setMouseEnabled(false);
  level->setVisible(false);
  level->setText("0");
  displaylevel = &addChild(std::move(level));
  loop.onFrame([&choice] { choice.chooseLoop(); });
}

}  // namespace velzora
