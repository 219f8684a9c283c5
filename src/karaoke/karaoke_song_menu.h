#pragma once
// The song menu of a karaoke player, drawn over its song view: one button a
// song. A choice records the song, brings the player to rest and shows that
// song's lyric sheet.

#include <vector>

#include "platform/display.h"

namespace velzora {

class KaraokePlayer;

class KaraokeSongMenu final : public plat::Clip {
 public:
  explicit KaraokeSongMenu(KaraokePlayer& player);

  plat::TextField* titulocante01 = nullptr;
  plat::TextField* subtitulocante01 = nullptr;
  // botonkaraokealegrias01.. (the same names in both menus), index 1..songs.
  std::vector<plat::Button*> botonkaraokealegrias;

  // Song button n (a click).
  void ira2estilo(int n);
  // Hides both layers of every lyric pair of the player.
  void acomodarletras();

 private:
  KaraokePlayer& player_;
};

}  // namespace velzora
