#include "loopplayer/loop_choice_script.h"

#include <memory>

#include "loopplayer/loop_choice.h"

namespace velzora {

ScriptAudios_84::ScriptAudios_84(LoopChoice& choice, plat::EventLoop& loop) : plat::Clip("", 1) {
  // A small read-out that never takes a touch meant for the fader.
  setMouseEnabled(false);
  auto level = std::make_unique<plat::TextField>("displaylevel");
  level->setMouseEnabled(false);
  level->setWidth(24);
  level->setHeight(12);
  level->setFontSize(8);
  level->setTextColor(0x9A9A9AFF);
  level->setText("0");
  displaylevel = &addChild(std::move(level));
  loop.onFrame([&choice] { choice.chooseLoop(); });
}

}  // namespace velzora
