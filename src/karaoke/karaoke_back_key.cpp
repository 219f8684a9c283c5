// The karaoke's key-down handler, after the root's: from a song back to its
// menu, from a menu out of the karaoke. It serves both players at once.

#include "karaoke/karaoke_player.h"
#include "karaoke/karaoke_song_menu.h"
#include "root/app_root.h"

namespace velzora {

void KaraokePlayer::volver(plat::KeyEvent& event) {
  event.preventDefault();
  event.stopImmediatePropagation();
  for (KaraokePlayer* player : {root_.karaokealegrias, root_.karaokesolea}) {
    if (player->menu->visible()) {
      if (player->visible() && player->config.listOnClose) (root_.*player->config.listOnClose)->setVisible(true);
      player->setVisible(false);
    } else {
      player->menu->setVisible(true);
      root_.stopAllSound();
    }
  }
}

}  // namespace velzora
