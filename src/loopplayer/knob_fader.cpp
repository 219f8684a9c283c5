/*
 * Builds a fader's track, shadings and knob and connects the mouse to them. A press on the knob
 * stops all sound and records the grab offset, which the knob reads on each frame until a release
 * ends the drag. The shading reads the knob's x only when shadeTrack runs, so that must follow
 * each move.
 */
#include "loopplayer/knob_fader.h"


namespace velzora {

namespace {

constexpr double kKnobWidth = 10;
constexpr double kShadeWidth = 50;
// Half the shading's width less half the knob's (25 - 5), which centres the shading on the knob.
constexpr double kShadeOffset = 20;
constexpr double kShadeLow = 20;
constexpr double kShadeHigh = 130;

}  // namespace

KnobFader::KnobFader(plat::Platform& platform, AllSound& allSound, std::string name, const Layout& layout)
    : plat::Clip(std::move(name), 1), allSound_(allSound) {
  auto track = std::make_unique<plat::Button>("botonspeed");
  track->setFill(0x5A4636FF);
  track->setArt("fader_track");
  botonspeed =
      &addChild(std::move(track), {0, layout.trackY, slideramplitude_85::kMaxX + kKnobWidth, layout.trackHeight});
  // At either end of the track the glow spreads only inwards, so that none
  // of it lies beyond the track's end.
  auto shade = [&](const char* shadeName, const char* art) {
    auto shape = std::make_unique<plat::Clip>(shadeName, 1);
    shape->setFill(0xF2B23366);
    shape->setArt(art);
    shape->setMouseEnabled(false);
    return &addChild(std::move(shape), {0, layout.shadeY, kShadeWidth, layout.shadeHeight});
  };
  sombraslider2 = shade("sombraslider2", "fader_shade");
  sombrasliderder2 = shade("sombrasliderder2", "fader_shade_right");
  sombrasliderizq2 = shade("sombrasliderizq2", "fader_shade_left");

  // The knob holds a reference to extra, so the offset desplazar stores reaches it without a
  // further call.
  auto knob = std::make_unique<slideramplitude_85>(platform.loop, extra);
  knob->setFill(0xF2B233FF);
  knob->setArt("fader_knob");
  slider = &addChild(std::move(knob), {0, layout.knobY, kKnobWidth, layout.knobHeight});

  slider->on(plat::MouseEventType::Press, [this](plat::MouseEvent&) { desplazar(); });
  slider->on(plat::MouseEventType::Release, [this](plat::MouseEvent&) { frenar(); });
  // Listens on the stage because a drag may end with the pointer off the knob.
  platform.stage.onStage(plat::MouseEventType::Release, [this](plat::MouseEvent&) { upstage(); });
  botonspeed->on(plat::MouseEventType::Press, [this](plat::MouseEvent& event) { cambiarspeedrapido(event.stageX); });
}

void KnobFader::desplazar() {
  allSound_.stopAllSound();
  slider->buttonflag = 1;
  // Pointer at 47 over a knob at 40 gives 7; moving the pointer to 60 then puts the knob at 53.
  extra = mouseX() - slider->x();
  presstageamplitude1 = 1;
}

void KnobFader::upstage() {
  if (presstageamplitude1 != 1) return;
  slider->buttonflag = 0;
  presstageamplitude1 = 0;
}

void KnobFader::cambiarspeedrapido(double stageX) {
  slider->setX(knobXForTrackTap(stageX));
  allSound_.stopAllSound();
}

void KnobFader::shadeTrack() {
  const double knob = slider->x();
  // Both limits belong to the end shapes: at 130 the left one spans 110 to 160, exactly the
  // track's end.
  plat::Clip* shown = knob <= kShadeLow ? sombrasliderder2 : knob >= kShadeHigh ? sombrasliderizq2 : sombraslider2;
  for (plat::Clip* shape : {sombraslider2, sombrasliderder2, sombrasliderizq2}) shape->setVisible(shape == shown);
  shown->setX(knob - kShadeOffset);
}

}  // namespace velzora
