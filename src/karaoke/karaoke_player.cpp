#include "karaoke/karaoke_player.h"

#include <string>

#include "clips/clip_sources.h"
#include "dancelist/dance_list_state.h"
#include "karaoke/beat_grid.h"
#include "karaoke/karaoke_song_menu.h"
#include "services/all_sound.h"

namespace velzora {

namespace {

constexpr double kPrimeStopMs = 1;
constexpr double kParkedY = 3000;
constexpr double kStripCell = 38;
constexpr double kChartAbove = 26;

}  // namespace

KaraokePlayer::KaraokePlayer(Karaoke& karaoke, const KaraokeUses& uses, const KaraokeConfig& row)
    : plat::Clip(row.instance, 1), config(row), karaoke_(karaoke), uses_(uses) {
  buildSongView();
}

std::shared_ptr<plat::Channel>& KaraokePlayer::canteChannel() { return karaoke_.*config.canteChannel; }

void KaraokePlayer::setUp() {
  if (config.listensToKeys) uses_.platform.keys.onKeyDown([this](plat::KeyEvent& event) { volver(event); });
  menu->setVisible(true);
  sombracante->setVisible(false);
  sombraguitarra->setVisible(false);
  sombraacordes->setVisible(true);
  playkaraoke->setVisible(true);
  acordes->setVisible(false);
  karaokecompasrojo->setVisible(false);
  silencio = {0.0, 0.0};
  sonar = {1.0, 0.0};
  for (int n = 1; n <= songs(); ++n) {
    letraenrojokaraoke[std::size_t(n)]->setMask(MascaraLetraKaraoke[std::size_t(n)]);
    letraenblancokaraoke[std::size_t(n)]->setMask(MascaraLetraBlancaKaraoke[std::size_t(n)]);
  }
  karaokecompasrojo->setMask(MascaraCompasKaraoke);
  acordes->setMask(MascaraLetraKaraoke4);

  // The Soleá player's fields bear the Alegrías names and hold its own files.
  const std::string& base = uses_.platform.settings.audioBaseUrl;
  for (int n = 1; n <= songs(); ++n)
    for (karaoke::Stem stem : {karaoke::Stem::Cante, karaoke::Stem::Guitarra, karaoke::Stem::Palmas}) {
      const std::string field = "url" + karaoke::stemName("alka", n, stem);
      urlalka[field] = clips::clipFileUrl(base, karaoke::stemName(config.book->stemPrefix, n, stem));
    }

  constexpr auto Press = plat::MouseEventType::Press;
  botonkaraokecante->on(Press, [this](plat::MouseEvent&) { karaokecante(); });
  botonkaraokeguitarra->on(Press, [this](plat::MouseEvent&) { karaokeguitarra(); });
  botonkaraokeacordes->on(Press, [this](plat::MouseEvent&) { karaokeacordes(); });
  botonplay->on(Press, [this](plat::MouseEvent&) { escucharkaraokealegrias01(); });
  yagregado = karaoke::kRestY;
  uses_.platform.loop.onFrame([this] { siempreaquikaraoke01(); });
}

// A mute lowers the volume and never stops the channel: the lyrics go on.
void KaraokePlayer::karaokecante() {
  const bool muting = !sombracante->visible();
  canteChannel()->setVolumeTransform(muting ? silencio : sonar);
  sombracante->setVisible(muting);
}

void KaraokePlayer::karaokeguitarra() {
  const bool muting = !sombraguitarra->visible();
  karaoke_.canalguitarra->setVolumeTransform(muting ? silencio : sonar);
  sombraguitarra->setVisible(muting);
}

void KaraokePlayer::karaokeacordes() {
  const bool showing = sombraacordes->visible();
  sombraacordes->setVisible(!showing);
  acordes->setVisible(showing);
}

// Plays `sound` into the cante field and stops that very channel 1 ms later,
// which brings the lyric clock back near 0 with nothing left sounding. It
// plays silent, so no reset clicks; the full volume the reset gives the
// channel comes once it is stopped.
void KaraokePlayer::prime(const std::shared_ptr<plat::Sound>& sound) {
  std::shared_ptr<plat::Channel> channel = sound ? sound->play(0, 0, silencio) : uses_.platform.audio.idleChannel();
  canteChannel() = channel;
  uses_.platform.loop.after(kPrimeStopMs, [channel, full = sonar] {
    channel->stop();
    channel->setVolumeTransform(full);
  });
}

void KaraokePlayer::acomodarkaraoke() {
  uses_.allSound.stopAllSound();
  playkaraoke->setVisible(true);
  karaokecompasrojo->setVisible(false);
  prime(uses_.list._mp3_[1]);
  yagregado = karaoke::kRestY;
  for (int n = 1; n <= songs(); ++n) MascaraLetraKaraoke[std::size_t(n)]->setY(kParkedY);
  karaoke_.canalguitarra->setVolumeTransform(sonar);
}

void KaraokePlayer::siempreaquikaraoke01() {
  // The wipe shows what will be heard when this frame is seen; the song
  // ends by what is heard, so the lag does not cut its last stroke.
  const plat::Channel& cante = *canteChannel();
  const double seenMs = uses_.platform.stage.seenPositionMs(cante);
  const double shownMs = seenMs <= double(config.book->endBeat) * config.book->beatMs ? seenMs : cante.positionMs();
  const karaoke::GridStep step = karaoke::placeOnGrid(shownMs, config.book->beatMs, config.book->endBeat, yagregado,
                                                      uses_.platform.loop.frameIntervalMs());
  yagregado = step.yagregado;
  if (step.firstMaskY) MascaraLetraKaraoke[1]->setY(*step.firstMaskY);
  if (step.ends) {
    acomodarkaraoke();
    prime(uses_.list._mp3_[2]);
  }

  const double beatFromOne = double(step.beat - 1);
  for (int n = 1; n <= songs(); ++n) MascaraLetraKaraoke[std::size_t(n)]->setX(karaoke::kSheetLeft + beatFromOne * karaoke::kBeatCell);
  MascaraCompasKaraoke->setX(beatFromOne * kStripCell);
  tiempokaraoke->setText(std::to_string(step.beat));
  for (int n = 1; n <= songs(); ++n) {
    letraenblancokaraoke[std::size_t(n)]->setY(yagregado);
    letraenrojokaraoke[std::size_t(n)]->setY(yagregado);
  }
  for (int n = 2; n <= songs(); ++n) MascaraLetraKaraoke[std::size_t(n)]->setY(MascaraLetraKaraoke[1]->y());
  acordes->setY(yagregado - kChartAbove);
  showWholeLines();
}

}  // namespace velzora
