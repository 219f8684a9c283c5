#include "compas/beat_clocks.h"

#include <memory>
#include <string>

#include "compas/compas_player.h"

namespace velzora {
namespace {

constexpr double kSide = 160;

// Frames 13 to 21 are second drawings of counts some palos light up on their own.
int countOf12(int frame) {
  static constexpr int kSecondFaces[] = {7, 8, 6, 9, 12, 2, 3, 4, 6};
  return frame <= 12 ? frame : kSecondFaces[frame - 13];
}
// Two bars of four: each frame is one heard count.
int countOf4(int frame) { return (frame - 1) % 4 + 1; }
// Twelve pulses counted in five, 2+2+3+3+2: a count shows where its group starts.
int countOf5(int frame) {
  static constexpr int kCounts[] = {1, 0, 2, 0, 3, 0, 0, 4, 0, 0, 5, 0};
  return kCounts[frame - 1];
}
// Frames 12, 4 and 8 are the three counts of a bar, in that order.
int countOf3(int frame) { return frame % 4 == 0 ? frame / 4 % 3 + 1 : 0; }

}  // namespace

BeatClock::BeatClock(CompasPlayer& player, std::string name, std::string face, int totalFrames,
                     int (*countOfFrame)(int frame))
    : plat::Clip(std::move(name), totalFrames) {
  setWidth(kSide);
  setHeight(kSide);
  setFill(0xF4E9D8FF);
  setArt(std::move(face));
  botonreloj = &addChild(std::make_unique<plat::Button>("botonreloj"));
  botonreloj->setWidth(kSide);
  botonreloj->setHeight(kSide);
  botonreloj->on(plat::MouseEventType::Click, [&player](plat::MouseEvent&) { player.cambiarreloj(); });
  cuenta = &addChild(std::make_unique<plat::TextField>("cuenta"));
  // Large and light on the dark face, to read at a glance while playing.
  cuenta->setX(30);
  cuenta->setY(30);
  cuenta->setWidth(100);
  cuenta->setHeight(100);
  cuenta->setFontSize(68);
  cuenta->setTextColor(0xFFF4E0FF);
  cuenta->setAlign(plat::TextAlign::Center);
  cuenta->setMouseEnabled(false);

  auto showFace = [this, countOfFrame](int frame) {
    const int count = countOfFrame(frame);
    cuenta->setText(count > 0 ? std::to_string(count) : "·");
  };
  showFace(1);
  for (int frame = 2; frame <= totalFrames; ++frame) addFrameScript(frame, [showFace, frame] { showFace(frame); });
  // The first frame holds the clip, then lets it run on while the start switch is 1.
  addFrameScript(1, [this, &player, showFace] {
    showFace(1);
    stop();
    if (player.tiemporeloj == 1) play();
  });
}

Reloj12::Reloj12(CompasPlayer& player) : BeatClock(player, "Relojitode12", "beat_clock_12", 21, countOf12) {}
Reloj3::Reloj3(CompasPlayer& player) : BeatClock(player, "Relojitode3", "beat_clock_3", 12, countOf3) {}
Reloj4::Reloj4(CompasPlayer& player) : BeatClock(player, "Relojitode4", "beat_clock_4", 8, countOf4) {}
Reloj5::Reloj5(CompasPlayer& player) : BeatClock(player, "Relojitode5", "beat_clock_5", 12, countOf5) {}

}  // namespace velzora
