/*
 * Creates the two karaoke players and passes the app's calls on to both, while each player runs
 * its own song. Building comes first, since setting up, opening and hiding use both player
 * pointers unchecked.
 */
#include "karaoke/karaoke.h"

#include "karaoke/karaoke_player.h"
#include "karaoke/karaoke_song_menu.h"
#include "services/placer.h"
#include "services/screen_state.h"

namespace velzora {

void Karaoke::buildKaraokeObjects(Placer& place, const KaraokeUses& uses) {
  karaokealegrias = place.add(std::make_unique<KaraokePlayer>(*this, uses, kKaraokeAlegrias01_47), {104, 0, 0, 0}, 0);
  karaokesolea = place.add(std::make_unique<KaraokePlayer>(*this, uses, kKaraokeSolea_62), {104, 0, 0, 0}, 0);
  for (KaraokePlayer* player : {karaokealegrias, karaokesolea})
    if (player->art().empty()) player->setArt("karaoke_backdrop");
  uses.screenState.setPanel(DanceBuilderPanel::KaraokeAlegrias, karaokealegrias);
  uses.screenState.setPanel(DanceBuilderPanel::KaraokeSolea, karaokesolea);
}

// Each player's frame callback reads its cante channel without a null check, so this has to run
// before the first frame.
void Karaoke::idleStemChannels(plat::Audio& audio) {
  for (auto* channel : {&canalpalmas, &canalcante, &canalguitarra, &canalcantekaraokesolea}) *channel = audio.idleChannel();
}

void Karaoke::setUpKaraoke() {
  hideKaraoke();
  infokaraoke = "vacio";
  karaokealegrias->setUp();
  karaokesolea->setUp();
}

void Karaoke::openKaraoke(TablaoPalo palocantes) {
  for (KaraokePlayer* player : {karaokealegrias, karaokesolea}) player->menu->acomodarletras();
  // Only the matching player is shown; the other keeps whatever visibility it had.
  for (KaraokePlayer* player : {karaokealegrias, karaokesolea})
    if (player->config.palo == palocantes) {
      player->setVisible(true);
      player->menu->setVisible(true);
    }
}

void Karaoke::hideKaraoke() {
  karaokealegrias->setVisible(false);
  karaokesolea->setVisible(false);
}

void Karaoke::cancelKaraokeStarts() {
  // Both pointers are null until the players are built, and a call that early does nothing.
  for (KaraokePlayer* player : {karaokealegrias, karaokesolea})
    if (player) player->cancelPendingStart();
}

}  // namespace velzora
