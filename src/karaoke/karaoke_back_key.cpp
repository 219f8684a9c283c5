// The karaoke's key-down handler, after the app's own back key: from a song
// back to its menu, from a menu out of the karaoke. It serves both players.

#include "karaoke/karaoke_player.h"
#include "karaoke/karaoke_song_menu.h"
#include "services/all_sound.h"

namespace velzora {

void KaraokePlayer::volver(plat::KeyEvent& event) {
  event.preventDefault();
  event.stopImmediatePropagation();
  for (KaraokePlayer* player : {karaoke_.karaokealegrias, karaoke_.karaokesolea}) {
    if (player->menu->visible()) {
      if (player->visible() && player->config.showsCompasListOnClose) uses_.showCompasListAlone(player->config.palo);
      player->setVisible(false);
    } else {
      player->menu->setVisible(true);
      uses_.allSound.stopAllSound();
    }
  }
}

}  // namespace velzora
