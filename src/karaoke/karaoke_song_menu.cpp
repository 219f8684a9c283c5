/*
 * Builds the song menu from the player's songbook and carries a choice over to the player.
 * Construction lays out one button a song and ties it to the song's number; a click then records
 * that number, resets the player and swaps the menu for the song's two lyric layers. Playing is
 * left to the play toggle, which reads the recorded song back.
 */
#include "karaoke/karaoke_song_menu.h"

#include <memory>
#include <string>

#include "dancelist/dance_list_state.h"
#include "karaoke/karaoke_player.h"
#include "karaoke/karaoke_sheet.h"

namespace velzora {

namespace {

constexpr double kButtonX = 70;
constexpr double kFirstButtonY = 230;
// Song 3 stands at y 230 + 150 x 2 = 530; its subtitle starts 104 below that, under the 100 high
// button, and ends 16 short of the next button.
constexpr double kButtonPitch = 150;

plat::TextField* text(plat::Container& parent, const char* name, std::string_view content, plat::Rect at,
                      double size) {
  auto field = std::make_unique<plat::TextField>(name);
  field->setText(std::string(content));
  field->setFontSize(size);
  field->setMouseEnabled(false);
  return &parent.addChild(std::move(field), at);
}

}  // namespace

// The menu covers the whole song view, so no control under it takes a touch.
KaraokeSongMenu::KaraokeSongMenu(KaraokePlayer& player) : plat::Clip(player.config.menu, 1), player_(player) {
  setFill(player.config.colour);
  titulocante01 = text(*this, "titulocante01", player.config.heading, {40, 30, 560, 50}, 34);
  subtitulocante01 = text(*this, "subtitulocante01", "Elige un cante y canta a compás", {40, 90, 560, 40}, 22);
  // The null at index 0 lets song n sit at index n, so code that walks the vector must start at 1.
  botonkaraokealegrias.push_back(nullptr);
  const auto& songs = player.config.book->songs;
  for (int n = 1; n <= int(songs.size()); ++n) {
    const karaoke::Song& song = songs[std::size_t(n - 1)];
    auto button = std::make_unique<plat::Button>(numberedName("botonkaraokealegrias", n), std::string(song.title));
    button->setFill(0xD98C1FFF);
    button->setArt("menu_entry");
    plat::Button& placed =
        addChild(std::move(button), {kButtonX, kFirstButtonY + kButtonPitch * (n - 1), 500, 100});
    text(*this, "subtitulo", song.subtitle, {kButtonX, kFirstButtonY + kButtonPitch * (n - 1) + 104, 500, 30}, 18);
    // n is captured by value, so each button keeps its own song number after the loop ends.
    placed.on(plat::MouseEventType::Click, [this, n](plat::MouseEvent&) { ira2estilo(n); });
    botonkaraokealegrias.push_back(&placed);
  }
}

void KaraokeSongMenu::ira2estilo(int n) {
  // Song 3 is recorded as "al03", the form chosenSong() compares with; in another form the play
  // toggle would find no song.
  player_.karaoke().infokaraoke = numberedName("al", n);
  // The reset primes the cante channel from this embedded placeholder.
  player_.uses().list._mp3_[1] = player_.uses().platform.audio.asset("LDsoka01pa");
  // Without this the sheet of the song chosen before would stay visible together with the new one.
  acomodarletras();
  player_.acomodarkaraoke();
  setVisible(false);
  player_.letraenrojokaraoke[std::size_t(n)]->setVisible(true);
  player_.letraenblancokaraoke[std::size_t(n)]->setVisible(true);
}

void KaraokeSongMenu::acomodarletras() {
  for (int n = 1; n <= player_.songs(); ++n) {
    player_.letraenrojokaraoke[std::size_t(n)]->setVisible(false);
    player_.letraenblancokaraoke[std::size_t(n)]->setVisible(false);
  }
}

}  // namespace velzora
