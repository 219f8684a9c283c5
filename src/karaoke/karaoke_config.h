#pragma once
// The two karaoke players are one design; each is configured by its row.

#include <cstdint>
#include <memory>

#include "karaoke/karaoke_songs.h"
#include "platform/sound.h"
#include "karaoke/karaoke.h"

namespace velzora {

struct KaraokeConfig {
  const char* instance;  // its name on the main screen
  TablaoPalo palo;       // the dance builder's palo that opens it
  const karaoke::Songbook* book;
  std::shared_ptr<plat::Channel> Karaoke::*canteChannel;  // the channel whose position drives the lyrics
  const char* menu;
  const char* chart;
  const char* heading;   // over the song menu
  std::uint32_t colour;  // of its background
  bool listensToKeys;    // the key-down handler serves both players; one registers it
  bool showsCompasListOnClose;  // the back key out of it shows its palo's compás list alone
};

inline constexpr KaraokeConfig kKaraokeAlegrias01_47{
    "karaokealegrias", TablaoPalo::Alegrias, &karaoke::kAlegriasBook, &Karaoke::canalcante, "menukaraoke", "karaokealegriasacordes01",
    "Karaoke · Alegrías", 0x1F3A56FF, true, false};
inline constexpr KaraokeConfig kKaraokeSolea_62{
    "karaokesolea", TablaoPalo::Solea, &karaoke::kSoleaBook, &Karaoke::canalcantekaraokesolea, "menukaraokesolea",
    "karaokesoleaacordes01", "Karaoke · Soleá", 0x4A1F1FFF, false, true};

}  // namespace velzora
