#include "loopplayer/speed_fader.h"

#include <memory>
#include <string>

#include "root/app_root.h"

namespace velzora {

namespace {

// Drawn three times larger, so the knob's 0..150 spans stage x 0..450 and a
// tap on the track lands the knob at the finger. The knob rides above the
// track, so the release of that tap is not a release over the knob.
constexpr double kScale = 3;
constexpr double kKnobY = 6;
constexpr double kKnobWidth = 10;
constexpr double kKnobHeight = 22;
constexpr double kTrackY = kKnobY + kKnobHeight;
constexpr double kTrackHeight = 14;
constexpr double kTextsY = kTrackY + kTrackHeight + 4;
constexpr double kShadeWidth = 50;
constexpr double kShadeOffset = 20;
constexpr double kShadeLow = 20;
constexpr double kShadeHigh = 130;

template <class T>
T& place(plat::Container& parent, std::unique_ptr<T> object, double x, double y, double width, double height) {
  object->setX(x);
  object->setY(y);
  object->setWidth(width);
  object->setHeight(height);
  return parent.addChild(std::move(object));
}

plat::TextField& text(plat::Container& parent, const char* name, double x, double y, double size) {
  auto field = std::make_unique<plat::TextField>(name);
  field->setFontSize(size);
  field->setMouseEnabled(false);
  return place(parent, std::move(field), x, y, 4 * size, size * 1.4);
}

plat::Clip& shade(plat::Container& parent, const char* name) {
  auto shape = std::make_unique<plat::Clip>(name, 1);
  shape->setFill(0xF2B23366);
  shape->setMouseEnabled(false);
  return place(parent, std::move(shape), 0, kTrackY, kShadeWidth, kTrackHeight);
}

}  // namespace

FaderVelocidad_83::FaderVelocidad_83(AppRoot& root) : plat::Clip("fader1", 1), root_(root) {
  setScaleX(kScale);
  setScaleY(kScale);

  minima = &text(*this, "minima", 0, kTextsY + 3, 8);
  displayvelocidad = &text(*this, "displayvelocidad", 60, kTextsY, 14);
  maxima = &text(*this, "maxima", slideramplitude_85::kMaxX, kTextsY + 3, 8);

  auto track = std::make_unique<plat::Button>("botonspeed");
  track->setFill(0x5A4636FF);
  botonspeed = &place(*this, std::move(track), 0, kTrackY, slideramplitude_85::kMaxX + kKnobWidth, kTrackHeight);
  sombraslider2 = &shade(*this, "sombraslider2");
  sombrasliderder2 = &shade(*this, "sombrasliderder2");
  sombrasliderizq2 = &shade(*this, "sombrasliderizq2");

  auto knob = std::make_unique<slideramplitude_85>(root, extra);
  knob->setFill(0xF2B233FF);
  slider = &place(*this, std::move(knob), 0, kKnobY, kKnobWidth, kKnobHeight);

  slider->on(plat::MouseEventType::Press, [this](plat::MouseEvent&) { desplazar(); });
  slider->on(plat::MouseEventType::Release, [this](plat::MouseEvent&) { frenar(); });
  root.platform.stage.onStage(plat::MouseEventType::Release, [this](plat::MouseEvent&) { upstage(); });
  botonspeed->on(plat::MouseEventType::Press, [this](plat::MouseEvent& event) { cambiarspeedrapido(event.stageX); });
  root.platform.loop.onFrame([this] { siempre2(); });
}

void FaderVelocidad_83::desplazar() {
  root_.stopAllSound();
  slider->buttonflag = 1;
  extra = mouseX() - slider->x();
  presstageamplitude1 = 1;
}

void FaderVelocidad_83::frenar() {
  if (root_.movieplay->visible()) return;
  root_.moviestop->setVisible(true);
  root_.playy();
  slider->buttonflag = 0;
}

void FaderVelocidad_83::upstage() {
  if (presstageamplitude1 != 1) return;
  slider->buttonflag = 0;
  presstageamplitude1 = 0;
}

void FaderVelocidad_83::cambiarspeedrapido(double stageX) {
  slider->setX(knobXForTrackTap(stageX));
  root_.stopAllSound();
}

void FaderVelocidad_83::siempre2() {
  shadeTrack();
  writeTempos();
  root_.driveBeatClock();
}

void FaderVelocidad_83::shadeTrack() {
  const double knob = slider->x();
  plat::Clip* shown = knob <= kShadeLow ? sombrasliderder2 : knob >= kShadeHigh ? sombrasliderizq2 : sombraslider2;
  for (plat::Clip* shape : {sombraslider2, sombrasliderder2, sombrasliderizq2}) shape->setVisible(shape == shown);
  shown->setX(knob - kShadeOffset);
}

void FaderVelocidad_83::writeTempos() {
  displayvelocidad->setText(std::to_string(root_.velocidadactual));
  maxima->setText(std::to_string(root_.velocidadmaxima));
  minima->setText(std::to_string(root_.velocidadminima));
}

}  // namespace velzora
