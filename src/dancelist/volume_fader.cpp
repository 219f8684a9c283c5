/*
 * Turns the knob's x into a volume and pushes it to the dance list's channels on every frame.
 * Presses and taps only move the knob or mark a drag; none of them touches the sound. One frame
 * callback brings a dragged knob to the pointer, the other reads the knob's x, writes the number
 * beside the track and sets the channels, so the knob's position alone holds the level. The list's
 * silenciar flag holds back that last step.
 */
#include "dancelist/volume_fader.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "dancelist/dance_list_state.h"

namespace velzora {
namespace {

constexpr double kFullLevel = 100;
constexpr double kBoostFrom = 105;  // 101..105 hold full volume
constexpr double kBoostPerStep = 6.25;
constexpr double kKnobWidth = 20;

int roundedLevel(double knobX) { return int(std::floor(knobX + 0.5)); }

// The boost b in percent for a level above 105.
double boostPercent(int s) { return kFullLevel + (s - kFullLevel) * kBoostPerStep; }

}  // namespace

// Above 90 the taps snap to fixed stops: a press at stage x 386 gives c = 130, so the knob goes to
// 120 and the volume to 2.25.
double volumeKnobForTap(double c) {
  if (c <= 10) return 0;
  if (c <= 90) return c;
  if (c <= 124) return 100;
  if (c <= 140) return 120;
  if (c <= 160) return 140;
  if (c <= 180) return 160;
  return 180;
}

ScriptVolumen_209::ScriptVolumen_209() : plat::Clip("ScriptVolumen_209", 1) {
  auto text = std::make_unique<plat::TextField>("displayvelocidad");
  text->setFontSize(22);
  text->setText("100");
  text->setMouseEnabled(false);
  displayvelocidad = &addChild(std::move(text), {0, 0, 70, 34});
}

FaderVolumen_208::FaderVolumen_208(plat::Platform& platform, DanceListState& list)
    : plat::Clip("fader2", 1), list_(list) {
  auto track = std::make_unique<plat::Button>("botonvolumen");
  track->setFill(0x5A4636FF);
  track->setArt("fader_track");
  botonvolumen = &addChild(std::move(track), {0, 26, slideramplitudevolumen_210::kMaxX + kKnobWidth, 18});
  auto knob = std::make_unique<slideramplitudevolumen_210>();
  knob->setFill(0xF2B233FF);
  knob->setArt("fader_knob");
  slider = &addChild(std::move(knob), {kStartLevel, 8, kKnobWidth, 54});
  auto script = std::make_unique<ScriptVolumen_209>();
  script->setMouseEnabled(false);
  level = &addChild(std::move(script), {slideramplitudevolumen_210::kMaxX + kKnobWidth + 14, 18, 70, 34});

  slider->on(plat::MouseEventType::Press, [this](plat::MouseEvent&) { desplazar(); });
  platform.stage.onStage(plat::MouseEventType::Release, [this](plat::MouseEvent&) { upstage(); });
  botonvolumen->on(plat::MouseEventType::Press,
                   [this](plat::MouseEvent& event) { cambiarvolumenrapido(event.stageX); });
  platform.loop.onFrame([this] { followKnob(); });
  platform.loop.onFrame([this] { applyLevel(); });
}

void FaderVolumen_208::desplazar() {
  slider->buttonflag = 1;
  // Keeping the grab offset stops the knob from jumping under the pointer: grabbed at 107 with the
  // knob at 100, it holds 7, and a pointer at 150 puts the knob at 143.
  extra = mouseX() - slider->x();
  presstageamplitude1 = 1;
}

void FaderVolumen_208::upstage() {
  // The release listener hears the whole stage, so releases that end no knob drag, or come before
  // the first press, stop here.
  if (presstageamplitude1 != 1) return;
  slider->buttonflag = 0;
  presstageamplitude1 = 0;
}

void FaderVolumen_208::cambiarvolumenrapido(double stageX) {
  slider->setX(volumeKnobForTap(stageX - kTrackStageX));
}

void FaderVolumen_208::followKnob() {
  if (slider->buttonflag != 1) return;
  double x = mouseX() - extra;
  if (x >= slideramplitudevolumen_210::kMaxX) x = slideramplitudevolumen_210::kMaxX;
  if (x <= slideramplitudevolumen_210::kMinX) x = slideramplitudevolumen_210::kMinX;
  slider->setX(x);
}

plat::VolumeTransform FaderVolumen_208::levelTransform() const {
  const int s = roundedLevel(slider->x());
  if (s <= kFullLevel) return {s / kFullLevel, 0};
  if (s <= kBoostFrom) return {1, 0};
  return {boostPercent(s) / kFullLevel, 0};
}

void FaderVolumen_208::applyLevel() {
  DanceListState& r = list_;
  const int s = roundedLevel(slider->x());
  level->displayvelocidad->setText("100");
  if (r.silenciar) return;
  const plat::VolumeTransform transform = levelTransform();
  // The booster keeps its last value when the knob drops to 100 or below.
  if (s > kFullLevel) r.volumeBooster.volume = transform.volume;
  if (s <= kFullLevel) level->displayvelocidad->setText(std::to_string(s));
  // The label drops the fraction, so 137.5 reads 137 while the channels get 1.375.
  if (s > kBoostFrom) level->displayvelocidad->setText(std::to_string(int(boostPercent(s))));
  for (int slot = 1; slot <= DanceListState::kSlots; ++slot)
    if (const auto& channel = r.canal[std::size_t(slot)]) channel->setVolumeTransform(transform);
}

}  // namespace velzora
