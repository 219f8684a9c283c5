/*
 * Lays out the panel and turns knob position, palo and guitar cover into the recording that the
 * next start plays. On each frame the tempo clip first writes the knob's tempo into LoopPatterns,
 * then siempre2 reads it back, refreshes the range and picks the recording. The visibility of two
 * clips is the panel's state: playsolocompas hidden means running, guitaroff shown means palmas
 * alone. Button presses start sound through a 300 ms timer, while frenar starts it at once; both
 * end in playFromStart.
 */
#include "compas/solo_compas_panel.h"

#include <memory>
#include <string>

#include "compas/solo_compas_loops.h"
#include "compas/solo_compas_tempo.h"
#include "compas/loop_patterns.h"

namespace velzora {

namespace {

constexpr double kStartDelayMs = 300;
constexpr int kLoopForever = 9999999;

// The panel is stretched three times along x, so the knob's 0..150 spans
// stage x 0..450, where the track tap formula lands it under the finger.
constexpr double kStretch = 3;
// In the panel's own units, so that the stretched panel spans the stage width exactly.
constexpr double kLocalWidth = plat::kStageWidth / kStretch;
// The glow that follows the knob lies on the track, as on the speed fader.
constexpr KnobFader::Layout kLayout{180, 50, 165, 80, 180, 50};
// The play word is set as large as the stop and guitar words that buttons of
// the same height are labelled in.
constexpr double kControlHeight = 100;
constexpr double kControlWordSize = kControlHeight * 0.42;

// The returned pointer does not own the field; the parent does. The box is 1.4 times the font size
// high, so size 24 gives 33.6.
plat::TextField* text(plat::Container& parent, const char* name, double x, double y, double size) {
  auto field = std::make_unique<plat::TextField>(name);
  field->setFontSize(size);
  field->setMouseEnabled(false);
  return &parent.addChild(std::move(field), {x, y, 60, size * 1.4});
}

}  // namespace

// The knob-to-tempo clip the panel holds without a name.
class ScriptAudiossolocompas_39 : public plat::Clip {
 public:
  // Both references are captured by a frame callback that is not withdrawn here, so patterns and
  // knob must live as long as the loop calls it. The range it reads is the one siempre2 left on
  // the previous frame, so a change of palo reaches the tempo one frame later. With a range of 100
  // to 240, knob x 75 gives 75 * 0.66666 * 140 / 100 = 69.9993, rounded to 70, hence 170 bpm.
  ScriptAudiossolocompas_39(plat::EventLoop& loop, LoopPatterns& patterns, const slideramplitude_85& knob)
      : plat::Clip("", 1) {
    loop.onFrame([&patterns, &knob] {
      patterns.velocidadactualsolocompas =
          soloCompasTempo(knob.x(), patterns.velocidadminimasolocompas, patterns.velocidadmaximasolocompas);
    });
  }
};

FaderSoloCompas_38::FaderSoloCompas_38(plat::Platform& platform, AllSound& allSound, LoopPatterns& patterns,
                                       const TablaoPalo& danceBuilderPalo)
    : KnobFader(platform, allSound, "fader", kLayout),
      platform_(platform),
      patterns_(patterns),
      danceBuilderPalo_(danceBuilderPalo) {
  setScaleX(kStretch);
  setWidth(kLocalWidth);
  setHeight(440);
  setFill(0x241A14F0);
  setArt("solo_compas_panel");

  auto title = std::make_unique<plat::TextField>("titulosolocompas");
  title->setText("Solo compás");
  title->setFontSize(28);
  title->setMouseEnabled(false);
  addChild(std::move(title), {8, 12, 120, 40});

  displayvelocidadsolocompas = text(*this, "displayvelocidadsolocompas", 60, 70, 56);
  // Inside the panel's rim, which runs along the stage's edge.
  minima = text(*this, "minima", 4, 250, 24);
  maxima = text(*this, "maxima", 150, 250, 24);

  auto playStop = std::make_unique<plat::Button>("botonstopsolocompas", "Stop");
  playStop->setFill(0x8A3B1FFF);
  playStop->setArt("stop_tile");
  botonstopsolocompas = &addChild(std::move(playStop), {8, 310, 80, kControlHeight});
  auto playIcon = std::make_unique<plat::Clip>("playsolocompas", 1);
  playIcon->setFill(0x2E7D32FF);
  playIcon->setArt("solo_play_tile");
  // The icon covers the stop button exactly, so it must ignore the mouse for the press to reach
  // the button beneath. The guitar cover below works the same way.
  playIcon->setMouseEnabled(false);
  playsolocompas = &addChild(std::move(playIcon), {8, 310, 80, kControlHeight});
  auto playLabel = std::make_unique<plat::TextField>("textoplaysolocompas");
  playLabel->setText("Play");
  playLabel->setFontSize(kControlWordSize);
  playLabel->setAlign(plat::TextAlign::Center);
  playLabel->setMouseEnabled(false);
  playsolocompas->addChild(std::move(playLabel), {0, 0, 80, kControlHeight});

  auto guitar = std::make_unique<plat::Button>("botonguitaroff", "Guitarra");
  guitar->setFill(0x3A4A5AFF);
  guitar->setArt("guitar_button");
  botonguitaroff = &addChild(std::move(guitar), {110, 310, 95, kControlHeight});
  auto cover = std::make_unique<plat::Clip>("guitaroff", 1);
  cover->setFill(0x000000B0);
  cover->setArt("guitar_off_cover");
  cover->setMouseEnabled(false);
  guitaroff = &addChild(std::move(cover), {110, 310, 95, kControlHeight});
  auto coverLabel = std::make_unique<plat::TextField>("textoguitaroff");
  coverLabel->setText("Solo palmas");
  coverLabel->setFontSize(22);
  coverLabel->setMouseEnabled(false);
  guitaroff->addChild(std::move(coverLabel), {6, 70, 80, 28});

  addChild(std::make_unique<ScriptAudiossolocompas_39>(platform.loop, patterns, *slider));
  platform.loop.onFrame([this] { siempre2(); });  // after the tempo clip's

  // Set-up of the first frame.
  allSound_.stopAllSound();
  // Gives playFromStart a channel to stop on the very first start, before anything has played.
  canalsolocompas = platform.audio.idleChannel();
  // Holds until siempre2 first runs with Alegrías or Soleá and chooses by knob and cover.
  chosen_ = "PalmasBulerias240";
  SonidoSoloCompas = platform.audio.asset(chosen_);
  guitaroff->setVisible(false);
  slider->setX(0);

  botonstopsolocompas->on(plat::MouseEventType::Click, [this](plat::MouseEvent&) { playactionsolocompas(); });
  botonguitaroff->on(plat::MouseEventType::Press, [this](plat::MouseEvent&) { mutearguitarra(); });
}

// The icon changes at once, though the sound follows only after the delay; a second press in
// between therefore counts as a stop.
void FaderSoloCompas_38::playactionsolocompas() {
  if (playsolocompas->visible()) {
    playsolocompas->setVisible(false);
    scheduleStart();
  } else {
    allSound_.stopAllSound();
    playsolocompas->setVisible(true);
  }
}

void FaderSoloCompas_38::reproducidesdefuera() {
  playsolocompas->setVisible(false);
  playFromStart();
}

// The start is delayed rather than immediate, and the timer plays whatever SonidoSoloCompas holds
// when it fires, so siempre2 can swap the recording for the new cover state first. While stopped,
// only the cover changes.
void FaderSoloCompas_38::mutearguitarra() {
  guitaroff->setVisible(!guitaroff->visible());
  allSound_.stopAllSound();
  if (!playsolocompas->visible()) scheduleStart();
}

// Restarts a running panel with the recording siempre2 last chose, without the 300 ms delay; a
// stopped panel stays silent.
void FaderSoloCompas_38::frenar() {
  if (!playsolocompas->visible()) playFromStart();
  slider->buttonflag = 0;
}

void FaderSoloCompas_38::siempre2() {
  shadeTrack();

  // References, so the assignments below write the range into LoopPatterns, where the tempo clip
  // reads it. For a palo other than these two, range, recording and tempo text stay as they were.
  int& top = patterns_.velocidadmaximasolocompas;
  int& bottom = patterns_.velocidadminimasolocompas;
  const TablaoPalo palo = danceBuilderPalo_;
  if (palo == TablaoPalo::Alegrias || palo == TablaoPalo::Solea) {
    top = kSoloCompasTop;
    // The bottom matches the slowest guitar recording of each palo, so every band finds an entry
    // in the table. For example, Alegrías with guitar at 165 bpm falls in band 160 and gives
    // Alsc160.
    bottom = palo == TablaoPalo::Alegrias ? 120 : 100;
    const int band = soloCompasBand(patterns_.velocidadactualsolocompas, bottom);
    const bool guitar = !guitaroff->visible();
    const std::string name(soloCompasLoop(palo, guitar, band));
    // A loop already sounding plays on unchanged; the new choice is heard from the next start.
    if (name != chosen_) {
      chosen_ = name;
      SonidoSoloCompas = platform_.audio.asset(name);
    }
    displayvelocidadsolocompas->setText(std::to_string(band));
  }
  maxima->setText(std::to_string(top));
  minima->setText(std::to_string(bottom));
}

void FaderSoloCompas_38::cancelPendingStarts() {
  for (plat::TimerId id : pendingStarts_) platform_.loop.cancel(id);
  pendingStarts_.clear();
}

// Several starts can be queued; the first to fire withdraws the rest through playFromStart, so
// they end in a single loop.
void FaderSoloCompas_38::scheduleStart() {
  pendingStarts_.push_back(platform_.loop.after(kStartDelayMs, [this] { reproducidesdefuera(); }));
}

// One loop at a time: a start withdraws what is pending and ends what plays.
void FaderSoloCompas_38::playFromStart() {
  cancelPendingStarts();
  canalsolocompas->stop();
  // The new channel must be kept, as the next start stops the old loop through it.
  canalsolocompas = SonidoSoloCompas->play(0, kLoopForever);
}


}  // namespace velzora
