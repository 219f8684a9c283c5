#pragma once
// The knob of a fader (the speed fader and the solo-compás panel): x from 0
// to 150 in its fader's coordinates, dragged with the grab offset its fader
// keeps, and moved at once by a press on the fader's track.

#include "platform/display.h"
#include "platform/event_loop.h"

namespace velzora {

class slideramplitude_85 : public plat::Clip {
 public:
  static constexpr double kMinX = 0;
  static constexpr double kMaxX = 150;

  // `extra` is the fader's grab offset: the pointer's x minus the knob's x at
  // the press, both in fader coordinates. The knob follows from creation on.
  slideramplitude_85(plat::EventLoop& loop, const double& extra);

  // 1 while the knob is dragged, 0 otherwise.
  int buttonflag = 0;

  // One display frame: while dragged, keep the grab point under the pointer.
  void follow();

 private:
  const double& extra_;
};

// Where a press on a track at stage x puts the knob: the track is read as
// stage x 0..450, with the knob's first 50 reached a little to the left.
double knobXForTrackTap(double stageX);

}  // namespace velzora
