#pragma once
// The karaoke: its two players, the stems' channels they share and the
// chosen song. It is handed what it uses of the rest of the app.

#include <functional>
#include <memory>
#include <string>

#include "platform/platform.h"
#include "platform/sound.h"
#include "services/dance_builder_palo.h"

namespace velzora {

class AllSound;
class KaraokePlayer;
class LoadingDisplay;
class Placer;
struct DanceListState;
struct OnlineState;
class ScreenState;

// What the karaoke uses of the other parts.
struct KaraokeUses {
  plat::Platform& platform;
  LoadingDisplay& loading;
  const OnlineState& online;
  // Its first three sounds hold the stems of the song playing.
  DanceListState& list;
  // Every stop of all sound, the karaoke's own starts withdrawn with it.
  AllSound& allSound;
  // Where the players tell the back key and the handlers that they show.
  ScreenState& screenState;
  // The style browser's: the compás list of this palo shows, and it alone.
  std::function<void(TablaoPalo)> showCompasListAlone;
};

struct Karaoke {
  // Stems' channels: palmas and guitarra shared, a cante of each player's.
  std::shared_ptr<plat::Channel> canalpalmas;
  std::shared_ptr<plat::Channel> canalcante;
  std::shared_ptr<plat::Channel> canalguitarra;
  std::shared_ptr<plat::Channel> canalcantekaraokesolea;
  // The chosen song, "al01".., or "vacio".
  std::string infokaraoke;

  KaraokePlayer* karaokealegrias = nullptr;
  KaraokePlayer* karaokesolea = nullptr;

  // Places both players from the place's depth on, in z-order.
  void buildKaraokeObjects(Placer& place, const KaraokeUses& uses);
  // At start-up, before the first song: every stem's channel idle, so a stop
  // or a mute never meets nothing.
  void idleStemChannels(plat::Audio& audio);
  // Runs once at start-up, after the app's back key, so the key reaches it
  // first: both players hidden, no song chosen.
  void setUpKaraoke();
  // The player of the dance builder's palo (palocantes 0 Soleá, 1 Alegrías)
  // shows its song menu, no lyric sheet of either player showing.
  void openKaraoke(TablaoPalo palocantes);
  // Both players hidden.
  void hideKaraoke();
  // Withdraws both players' streamed starts still waiting for their stems.
  void cancelKaraokeStarts();
};

}  // namespace velzora
