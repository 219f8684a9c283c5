#pragma once
// The drawn clip inside the speed fader that carries the loop choice: it
// shows the knob position and runs the choice on every display frame.

#include "platform/display.h"
#include "platform/event_loop.h"

namespace velzora {

struct LoopChoice;

class ScriptAudios_84 : public plat::Clip {
 public:
  // Starts the per-frame choice at once, so it runs from the fader's first frame.
  ScriptAudios_84(LoopChoice& choice, plat::EventLoop& loop);

  int sliderlevel = 0;  // the knob's x in whole pixels
  plat::TextField* displaylevel = nullptr;
};

}  // namespace velzora
