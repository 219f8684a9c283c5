// The drawn content of a karaoke player: its background, the lyric sheets
// (a plain and a red copy of each song), the chord chart, the compás strip,
// the beat number and the controls. The player stands at stage x 104, so
// its x 0 is where the compás strip begins; a line's first beat cell begins
// further left. The red masks step one cell a beat along a line and the
// strip's mask 38 px along the strip.

#include <memory>
#include <string>

#include "karaoke/beat_grid.h"
#include "karaoke/karaoke_player.h"
#include "karaoke/karaoke_song_menu.h"

namespace velzora {

namespace {

constexpr double kOnStageX = 104;
using karaoke::kBeatCell;
using karaoke::kSheetLeft;
constexpr double kStripCell = 38;
constexpr double kLineBand = 50;
constexpr plat::Rect kBackground{-kOnStageX, 100, plat::kStageWidth, plat::kStageHeight - 100};
// The fixed window the sheets and the chord chart are seen through.
constexpr plat::Rect kSheetWindow{-94, 112, 620, 580};
constexpr double kStripY = 724;
constexpr double kStripHeight = 44;
constexpr double kControlsY = 900;
constexpr double kControlSize = 110;
constexpr double kParkedY = 3000;

constexpr std::uint32_t kPlainText = 0xF5F0E6FF;
constexpr std::uint32_t kRedText = 0xFF6652FF;
constexpr std::uint32_t kChordText = 0xF2C14EFF;
constexpr std::uint32_t kControl = 0xD98C1FFF;
constexpr std::uint32_t kShade = 0x000000B8;

template <class T>
T* place(plat::Container& parent, std::unique_ptr<T> object, plat::Rect at, std::uint32_t fill = 0) {
  object->setFill(fill);
  return &parent.addChild(std::move(object), at);
}

plat::Clip* clip(plat::Container& parent, std::string name, plat::Rect at, std::uint32_t fill = 0) {
  return place(parent, std::make_unique<plat::Clip>(std::move(name), 1), at, fill);
}

// Drawn only: a touch goes through it to what lies beneath.
plat::Clip* decoration(plat::Container& parent, std::string name, plat::Rect at, std::uint32_t fill) {
  plat::Clip* drawn = clip(parent, std::move(name), at, fill);
  drawn->setMouseEnabled(false);
  return drawn;
}

plat::TextField* text(plat::Container& parent, std::string name, std::string content, plat::Rect at, double size,
                      std::uint32_t colour = kPlainText) {
  auto field = std::make_unique<plat::TextField>(std::move(name));
  field->setText(std::move(content));
  field->setFontSize(size);
  field->setTextColor(colour);
  field->setMouseEnabled(false);
  return place(parent, std::move(field), at);
}

// A song's sheet: its title over line 1, then one line a compás, each
// syllable in the cell of the beat it is sung on. Line c lies L[c] - 160 px
// below the layer's origin.
plat::Clip* lyricLayer(plat::Container& parent, std::string name, const karaoke::Song& song, std::uint32_t colour) {
  plat::Clip* layer = decoration(parent, std::move(name), {kSheetLeft, karaoke::kRestY, 0, 0}, 0);
  if (colour == kPlainText) text(*layer, "titulo", std::string(song.title), {0, -46, 10 * kBeatCell, 34}, 24, kChordText);
  for (std::size_t c = 1; c <= song.lines.size(); ++c) {
    const double top = karaoke::kLineOffset[c] - karaoke::kRestY;
    for (const karaoke::Syllable& s : karaoke::syllablesOf(song.lines[c - 1]))
      text(*layer, "silaba", s.text, {kBeatCell * (s.beat - 1), top + 20, kBeatCell, 28}, 20, colour);
  }
  return layer;
}

// A red mask's window reaches from the start of the line to the end of its
// beat cell, so the red grows along the line as the mask steps right.
plat::Clip* wipeMask(plat::Container& parent, std::string name) {
  plat::Clip* mask = clip(parent, std::move(name), {0, kParkedY, 0, 0});
  clip(*mask, "ventana", {kBeatCell - 12 * kBeatCell, 0, 12 * kBeatCell, kLineBand}, 0xFFFFFFFF);
  return mask;
}

plat::Clip* strip(plat::Container& parent, std::string name, const char* cell, const char* accent,
                  std::uint32_t digits) {
  plat::Clip* drawn = decoration(parent, std::move(name), {0, kStripY, 12 * kStripCell, kStripHeight}, 0);
  for (int beat = 1; beat <= 12; ++beat) {
    const bool accented = beat == 3 || beat == 6 || beat == 8 || beat == 10 || beat == 12;
    const double x = kStripCell * (beat - 1);
    decoration(*drawn, "tiempo", {x + 2, 0, kStripCell - 4, kStripHeight}, kControl)->setArt(accented ? accent : cell);
    text(*drawn, "numero", std::to_string(beat), {x + 8, 8, kStripCell - 10, 28}, 20, digits);
  }
  return drawn;
}

// The controls' words share one size, the largest at which the longest,
// "Guitarra", fits its control: a button's own label would be set to fit
// each word alone, and the longer ones would read smaller than the rest.
constexpr double kControlWordSize = 24;

plat::Button* control(plat::Container& parent, const char* name, const char* label, double x) {
  plat::Button* button =
      place(parent, std::make_unique<plat::Button>(name), {x, kControlsY, kControlSize, kControlSize}, kControl);
  button->setArt("karaoke_control");
  text(parent, std::string(name) + "rotulo", label, {x + 4, kControlsY, kControlSize - 8, kControlSize}, kControlWordSize)
      ->setAlign(plat::TextAlign::Center);
  return button;
}

// Laid over a control switched off: a grey slate with the state in words,
// on two lines where one is too narrow for them.
plat::Clip* shade(plat::Container& parent, const char* name, const char* label, double x) {
  plat::Clip* drawn = decoration(parent, name, {x, kControlsY, kControlSize, kControlSize}, kShade);
  drawn->setArt("karaoke_control_off");
  text(*drawn, "rotulo", label, {6, 62, kControlSize - 12, 46}, 18)->setAlign(plat::TextAlign::Center);
  return drawn;
}

// Shows each text of a sheet layer only while it lies whole in the sheet's
// window: a line or a chord leaving or not yet in the window is not cut.
void showWholeTexts(plat::Container& layer) {
  for (std::size_t i = 0; i < layer.numChildren(); ++i) {
    plat::DisplayObject& text = *layer.childAt(i);
    const double top = layer.y() + text.y(), left = layer.x() + text.x();
    text.setVisible(top >= kSheetWindow.y && top + text.height() <= kSheetWindow.y + kSheetWindow.height &&
                    left >= kSheetWindow.x && left + text.width() <= kSheetWindow.x + kSheetWindow.width);
  }
}

}  // namespace

void KaraokePlayer::showWholeLines() {
  for (std::size_t n = 1; n < letraenblancokaraoke.size(); ++n) {
    showWholeTexts(*letraenblancokaraoke[n]);
    showWholeTexts(*letraenrojokaraoke[n]);
  }
  showWholeTexts(*acordes);
}

void KaraokePlayer::buildSongView() {
  setX(kOnStageX);
  clip(*this, "fondokaraoke", kBackground, config.colour)->setArt("karaoke_backdrop");
  buildSheets();

  strip(*this, "compasblanco", "karaoke_cell", "karaoke_cell_accent", 0xE6E6EEFF);
  karaokecompasrojo = strip(*this, "karaokecompasrojo", "karaoke_cell_red", "karaoke_cell_red_accent", 0xFFFFFFFF);
  MascaraCompasKaraoke = clip(*this, "MascaraCompasKaraoke", {-kStripCell, kStripY, kStripCell, kStripHeight});
  tiempokaraoke = text(*this, "tiempokaraoke", "0", {171, kStripY + 56, 120, 80}, 60);

  const double left = -34, step = kControlSize + 20;
  botonplay = control(*this, "botonplay", "Stop", left);
  botonkaraokecante = control(*this, "botonkaraokecante", "Cante", left + step);
  botonkaraokeguitarra = control(*this, "botonkaraokeguitarra", "Guitarra", left + 2 * step);
  botonkaraokeacordes = control(*this, "botonkaraokeacordes", "Acordes", left + 3 * step);
  playkaraoke = decoration(*this, "playkaraoke", {left, kControlsY, kControlSize, kControlSize}, 0x2E7D32FF);
  playkaraoke->setArt("karaoke_play");
  text(*playkaraoke, "rotulo", "Play", {6, 58, kControlSize - 12, 44}, kControlWordSize)->setAlign(plat::TextAlign::Center);
  sombracante = shade(*this, "sombracante", "sin cante", left + step);
  sombraguitarra = shade(*this, "sombraguitarra", "sin guitarra", left + 2 * step);
  sombraacordes = shade(*this, "sombraacordes", "ocultos", left + 3 * step);

  menu = place(*this, std::make_unique<KaraokeSongMenu>(*this), kBackground, config.colour);
  menu->setArt("karaoke_backdrop");
}

void KaraokePlayer::buildSheets() {
  const auto& songs = config.book->songs;
  letraenblancokaraoke.assign(1, nullptr);
  letraenrojokaraoke.assign(1, nullptr);
  MascaraLetraBlancaKaraoke.assign(1, nullptr);
  MascaraLetraKaraoke.assign(1, nullptr);
  for (int n = 1; n <= int(songs.size()); ++n) {
    const karaoke::Song& song = songs[std::size_t(n - 1)];
    letraenblancokaraoke.push_back(lyricLayer(*this, numberedName("letraenblancokaraoke", n), song, kPlainText));
    MascaraLetraBlancaKaraoke.push_back(clip(*this, numberedName("MascaraLetraBlancaKaraoke", n), kSheetWindow));
    letraenrojokaraoke.push_back(lyricLayer(*this, numberedName("letraenrojokaraoke", n), song, kRedText));
    MascaraLetraKaraoke.push_back(wipeMask(*this, numberedName("MascaraLetraKaraoke", n)));
  }

  // The chart's chords stand over the syllables of their beats, 26 px above
  // the lines as the sheets scroll.
  acordes = decoration(*this, config.chart, {kSheetLeft, karaoke::kRestY - 26, 0, 0}, 0);
  const auto& chart = config.book->chart;
  for (std::size_t c = 1; c <= chart.size(); ++c) {
    const double top = karaoke::kLineOffset[c] - karaoke::kRestY;
    for (const karaoke::ChordChange& change : karaoke::chordsOf(chart[c - 1]))
      text(*acordes, "acorde", change.name, {kBeatCell * (change.beat - 1), top + 22, 2 * kBeatCell, 24}, 20,
           kChordText);
  }
  MascaraLetraKaraoke4 = clip(*this, "MascaraLetraKaraoke4", kSheetWindow);
}

}  // namespace velzora
