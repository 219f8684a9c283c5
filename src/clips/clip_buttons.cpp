/*
 * Builds the two setting buttons as clips whose frame mirrors an int that the caller owns and
 * passes by reference. A tap stops all sound, writes the next value through that reference and
 * moves to the matching frame, whose script relabels the inner button. The int must therefore
 * outlive the clip.
 */
#include "clips/clip_buttons.h"

#include <array>
#include <memory>


namespace velzora {
namespace {

constexpr std::uint32_t kButtonColour = 0xd98c1fFF;

// Places the clip and gives each frame its look: the caption of the button
// that takes the taps over the whole clip.
template <std::size_t N>
plat::Button& dress(plat::Clip& clip, plat::Rect at, const char* buttonName,
                    const std::array<const char*, N>& captions) {
  clip.setX(at.x);
  clip.setY(at.y);
  clip.setWidth(at.width);
  clip.setHeight(at.height);
  clip.setFill(kButtonColour);
  auto& button = clip.addChild(std::make_unique<plat::Button>(buttonName, captions[0]));
  button.setWidth(at.width);
  button.setHeight(at.height);
  // Frames count from 1 and captions from 0. The script copies the caption pointer, so it needs
  // text that lasts, such as the string literals passed here.
  for (std::size_t frame = 1; frame <= N; ++frame)
    clip.addFrameScript(int(frame), [&button, caption = captions[frame - 1]] { button.setLabel(caption); });
  return button;
}

}  // namespace

SpeedButon_31::SpeedButon_31(int& tempo, AllSound& allSound, plat::Rect at)
    : plat::Clip("botonspeed", 3), tempo_(tempo), allSound_(allSound) {
  // The array's length sets how many frames get a script, so it has to match the 3 given to the
  // base class.
  botonspeed = &dress(*this, at, "botonspeed", std::array{"Tempo 1", "Tempo 2", "Tempo 3"});
  setArt("tempo_button");
  botonspeed->on(plat::MouseEventType::Click, [this](plat::MouseEvent&) { cambiarspeed(); });
}

void SpeedButon_31::cambiarspeed() {
  allSound_.stopAllSound();
  int& tempo = tempo_;
  if (tempo == 1) {
    tempo = 2;
  } else if (tempo == 2) {
    tempo = 3;
  } else if (tempo == 3) {
    tempo = 1;
  } else {
    // A level outside 1 to 3, such as the initial 0, stays as it is, though the sound has already
    // stopped.
    return;
  }
  gotoAndStop(tempo);
}

SilenciarGuitarra_32::SilenciarGuitarra_32(int& guitar, AllSound& allSound, plat::Rect at)
    : plat::Clip("botonguitarra", 2), guitar_(guitar), allSound_(allSound) {
  butonsilenciarguitarspeed = &dress(*this, at, "butonsilenciarguitarspeed", std::array{"Guitarra", "Sin guitarra"});
  setArt("guitar_button");
  butonsilenciarguitarspeed->on(plat::MouseEventType::Click, [this](plat::MouseEvent&) { silenciaviola(); });
}

void SilenciarGuitarra_32::silenciaviola() {
  allSound_.stopAllSound();
  int& guitar = guitar_;
  // The frame is 2 minus the new value: 0 shows frame 2, 1 shows frame 1.
  if (guitar == 1) {
    guitar = 0;
    gotoAndStop(2);
  } else if (guitar == 0) {
    guitar = 1;
    gotoAndStop(1);
  }
}

}  // namespace velzora
