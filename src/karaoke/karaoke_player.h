#pragma once
// A karaoke player: a song menu over a song view that plays three stems
// (palmas, cante, guitarra) while the song's lyric sheet wipes red beat by
// beat, following the position of the cante channel alone. Its state lies in
// what it shows: the song menu shown is the menu view, the play icon shown
// means stopped, a shade shown over a toggle means that toggle is off.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "karaoke/karaoke_config.h"
#include "karaoke/karaoke_sheet.h"
#include "platform/display.h"
#include "platform/keys.h"
#include "platform/sound.h"
#include "platform/streamed_sound.h"

namespace velzora {

class KaraokeSongMenu;

class KaraokePlayer final : public plat::Clip {
 public:
  KaraokePlayer(Karaoke& karaoke, const KaraokeUses& uses, const KaraokeConfig& config);

  const KaraokeConfig& config;

  // ---- The song view -------------------------------------------------------
  plat::Button* botonplay = nullptr;  // the player's own, not the dance list's
  plat::Button* botonkaraokecante = nullptr;
  plat::Button* botonkaraokeguitarra = nullptr;
  plat::Button* botonkaraokeacordes = nullptr;
  plat::Clip* playkaraoke = nullptr;  // the PlaySoloCompas icon: shown means stopped
  plat::Clip* sombracante = nullptr;     // shown: cante muted
  plat::Clip* sombraguitarra = nullptr;  // shown: guitarra muted
  plat::Clip* sombraacordes = nullptr;   // shown: chord chart hidden
  plat::Clip* karaokecompasrojo = nullptr;
  plat::Clip* MascaraCompasKaraoke = nullptr;
  plat::TextField* tiempokaraoke = nullptr;
  KaraokeSongMenu* menu = nullptr;  // menukaraoke or menukaraokesolea
  // Per song, index 1..songs (0 unused).
  std::vector<plat::Clip*> letraenblancokaraoke;
  std::vector<plat::Clip*> letraenrojokaraoke;
  std::vector<plat::Clip*> MascaraLetraBlancaKaraoke;
  std::vector<plat::Clip*> MascaraLetraKaraoke;
  plat::Clip* acordes = nullptr;  // karaokealegriasacordes01 or karaokesoleaacordes01
  plat::Clip* MascaraLetraKaraoke4 = nullptr;

  // ---- Its fields ----------------------------------------------------------
  plat::VolumeTransform silencio{0.0, 0.0};
  plat::VolumeTransform sonar{1.0, 0.0};
  // The y of every lyric layer; the chord chart stands 26 px above it. Wide,
  // since a channel stopped in a scrolling beat lowers it on every frame.
  double yagregado = 0;
  // The stem requests, by field name (urlalka01pa ...), set up once.
  std::map<std::string, std::string> urlalka;

  Karaoke& karaoke() { return karaoke_; }
  const KaraokeUses& uses() const { return uses_; }

  int songs() const { return int(config.book->songs.size()); }
  // The player's cante channel field on the karaoke.
  std::shared_ptr<plat::Channel>& canteChannel();

  // ---- Operations ----------------------------------------------------------
  // Runs once, after the root's back key, so the key reaches the root first.
  void setUp();
  void karaokecante();
  void karaokeguitarra();
  void karaokeacordes();
  void acomodarkaraoke();        // back to rest, the cante channel primed
  void siempreaquikaraoke01();   // every display frame
  void escucharkaraokealegrias01();  // the play/stop toggle
  void playreal();
  void onOpen();
  void onProgress(std::uint64_t loaded, std::uint64_t total);
  // The key-down handler that serves both players.
  void volver(plat::KeyEvent& event);
  // Withdraws a streamed start still waiting for its stems: they are closed
  // and their completion starts nothing. Part of every stop of all sound.
  void cancelPendingStart();
  // Whether a streamed start is waiting for its guitarra stem.
  bool loadingStems() const { return start_ && !start_->sounding; }

 private:
  struct StreamedStart {
    std::uint64_t id = 0;
    std::array<std::shared_ptr<plat::StreamedSound>, 3> stems;  // palmas, cante, guitarra
    bool sounding = false;
    bool showedLoading = false;
  };

  void buildSongView();
  void buildSheets();
  // Each line and chord of the sheets shown only while whole in their window.
  void showWholeLines();
  std::optional<int> chosenSong() const;
  void streamedStart(int song);
  void embeddedStart(int song);
  void playStems(const std::array<std::shared_ptr<plat::Sound>, 3>& stems);
  void stemFailed(std::uint64_t id);
  void prime(const std::shared_ptr<plat::Sound>& sound);
  void showMessage(const std::string& text);

  Karaoke& karaoke_;
  KaraokeUses uses_;
  std::optional<StreamedStart> start_;
  std::uint64_t nextStartId_ = 1;
  plat::TimerId messageTimer_ = 0;
};

}  // namespace velzora
