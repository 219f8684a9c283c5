#include "loopplayer/speed_fader.h"

#include <memory>
#include <string>

#include "loopplayer/loop_player.h"

namespace velzora {

namespace {

// Drawn three times larger, so the knob's 0..150 spans stage x 0..450 and a
// tap on the track lands the knob at the finger. The knob rides above the
// track, so the release of that tap is not a release over the knob.
constexpr double kScale = 3;
constexpr double kKnobY = 6;
constexpr double kKnobHeight = 22;
constexpr double kTrackY = kKnobY + kKnobHeight;
constexpr double kTrackHeight = 14;
constexpr double kTextsY = kTrackY + kTrackHeight + 4;
constexpr KnobFader::Layout kLayout{kTrackY, kTrackHeight, kKnobY, kKnobHeight, kTrackY, kTrackHeight};

}  // namespace

FaderVelocidad_83::FaderVelocidad_83(plat::Platform& platform, AllSound& allSound, LoopPlayer& player,
                                     std::function<bool()> knobReleased)
    : KnobFader(platform, allSound, "fader1", kLayout), player_(player), knobReleased_(std::move(knobReleased)) {
  setScaleX(kScale);
  setScaleY(kScale);
  auto text = [this](const char* name, double x, double y, double size) {
    auto field = std::make_unique<plat::TextField>(name);
    field->setFontSize(size);
    field->setMouseEnabled(false);
    return &addChild(std::move(field), {x, y, 4 * size, size * 1.4});
  };
  // Off the stage's edge, where the track starts.
  minima = text("minima", 3, kTextsY + 3, 8);
  displayvelocidad = text("displayvelocidad", 55, kTextsY, 20);
  maxima = text("maxima", slideramplitude_85::kMaxX, kTextsY + 3, 8);
  platform.loop.onFrame([this] { siempre2(); });
}

void FaderVelocidad_83::frenar() {
  if (!knobReleased_()) return;
  slider->buttonflag = 0;
}

void FaderVelocidad_83::siempre2() {
  shadeTrack();
  writeTempos();
  player_.driveBeatClock();
}

void FaderVelocidad_83::writeTempos() {
  displayvelocidad->setText(std::to_string(player_.velocidadactual));
  maxima->setText(std::to_string(player_.velocidadmaxima));
  minima->setText(std::to_string(player_.velocidadminima));
}

}  // namespace velzora
