#pragma once
// The volume fader of the dance list's channels (canal1..canal20, so also
// the loop player's and the style preview's): a knob from 0 to 180 whose
// level, applied on every frame, runs from silence (0) to full (100..105)
// and up to six times full (180). A tap on the track moves the knob at once.

#include <optional>

#include "platform/display.h"
#include "platform/platform.h"
#include "platform/sound.h"

namespace velzora {

struct DanceListState;

// The knob: x from 0 to 180 in the fader's coordinates.
class slideramplitudevolumen_210 : public plat::Clip {
 public:
  static constexpr double kMinX = 0;
  static constexpr double kMaxX = 180;
  slideramplitudevolumen_210() : plat::Clip("slider", 1) {}
  // 1 while dragged; unset before the first press.
  std::optional<int> buttonflag;
};

// The level: reads the knob and sets the channels' volume.
class ScriptVolumen_209 : public plat::Clip {
 public:
  ScriptVolumen_209();
  plat::TextField* displayvelocidad = nullptr;
};

class FaderVolumen_208 : public plat::Clip {
 public:
  static constexpr double kStartLevel = 100;
  // Taps are measured from this stage x, wherever the fader stands.
  static constexpr double kTrackStageX = 256;

  FaderVolumen_208(plat::Platform& platform, DanceListState& list);

  slideramplitudevolumen_210* slider = nullptr;
  plat::Button* botonvolumen = nullptr;
  ScriptVolumen_209* level = nullptr;
  // Pointer x minus the knob's x at the press; 1 from a press on the knob to
  // the next release anywhere. Unset before the first press.
  double extra = 0;
  std::optional<int> presstageamplitude1;

  void desplazar();                          // press on the knob
  void upstage();                            // release anywhere on the stage
  void cambiarvolumenrapido(double stageX);  // press on the track
  void followKnob();                         // the knob's every frame
  void applyLevel();                         // the level's every frame

  // The volume the knob gives now (the level's transform).
  plat::VolumeTransform levelTransform() const;

 private:
  DanceListState& list_;
};

// Where a tap at c = stage x minus 256 puts the knob.
double volumeKnobForTap(double c);

}  // namespace velzora
