/*
 * Keeps a fader's knob within 0 to 150 while it is dragged or its track is tapped.
 */
#include "loopplayer/fader_knob.h"

#include <algorithm>


namespace velzora {

slideramplitude_85::slideramplitude_85(plat::EventLoop& loop, const double& extra)
    : plat::Clip("slider", 1), extra_(extra) {
  loop.onFrame([this] { follow(); });
}

void slideramplitude_85::follow() {
  if (buttonflag == 1 && parent()) setX(parent()->mouseX() - extra_);
  setX(std::clamp(x(), kMinX, kMaxX));
}

double knobXForTrackTap(double stageX) {
  // Stage x 90 gives c = 30 and knob 20; stage x 150 gives 50 for both.
  const double c = stageX / 450 * 150;
  double knob = c < 50 ? c - 10 : c;
  if (c <= 20) knob = slideramplitude_85::kMinX;
  if (c > 140) knob = slideramplitude_85::kMaxX;
  return knob;
}

}  // namespace velzora
