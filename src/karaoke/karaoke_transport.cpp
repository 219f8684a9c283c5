// The karaoke's play and stop: the three stems of the chosen song, streamed
// with the shared loading display when online, embedded when offline. A
// streamed song starts when its guitarra stem has loaded; a stop before that
// withdraws the start, and a stem that fails ends it with a message.

#include <string>

#include "dancelist/dance_list_state.h"
#include "karaoke/karaoke_player.h"
#include "services/loading_display.h"
#include "services/numbered_name.h"
#include "services/online_state.h"

namespace velzora {

namespace {

constexpr double kMessageMs = 3000;
constexpr const char* kNotAvailable = "Audio temporary not available. \nTry using offline.";

}  // namespace

std::optional<int> KaraokePlayer::chosenSong() const {
  for (int n = 1; n <= songs(); ++n)
    if (karaoke_.infokaraoke == numberedName("al", n)) return n;
  return std::nullopt;
}

void KaraokePlayer::escucharkaraokealegrias01() {
  if (!playkaraoke->visible()) {
    acomodarkaraoke();
    playkaraoke->setVisible(true);
    return;
  }
  // No song of this player chosen: there is nothing to play.
  const std::optional<int> song = chosenSong();
  if (!song) return;
  acomodarkaraoke();
  karaokecompasrojo->setVisible(true);
  playkaraoke->setVisible(false);
  if (uses_.online.isOnline)
    streamedStart(*song);
  else
    embeddedStart(*song);
}

void KaraokePlayer::streamedStart(int song) {
  StreamedStart start;
  start.id = nextStartId_++;
  for (karaoke::Stem stem : karaoke::kStems) {
    const std::string field = "url" + karaoke::stemName("alka", song, stem);
    auto sound = uses_.platform.audio.stream(urlalka.at(field), plat::StreamKind::Stem);
    start.stems[std::size_t(stem)] = sound;
    uses_.list._mp3_[1 + std::size_t(stem)] = sound;
  }
  const std::uint64_t id = start.id;
  const auto& guitarra = start.stems[std::size_t(karaoke::Stem::Guitarra)];
  guitarra->onComplete([this, id] {
    if (start_ && start_->id == id) playreal();
  });
  guitarra->onOpen([this, id] {
    if (start_ && start_->id == id) onOpen();
  });
  guitarra->onProgress([this, id](std::uint64_t loaded, std::uint64_t total) {
    if (start_ && start_->id == id) onProgress(loaded, total);
  });
  for (const auto& stem : start.stems) stem->onError([this, id](const std::string&) { stemFailed(id); });
  start_ = std::move(start);
}

void KaraokePlayer::embeddedStart(int song) {
  std::array<std::shared_ptr<plat::Sound>, 3> stems;
  for (karaoke::Stem stem : karaoke::kStems) {
    auto sound = uses_.platform.audio.asset("LD" + karaoke::stemName(config.book->stemPrefix, song, stem));
    stems[std::size_t(stem)] = sound;
    uses_.list._mp3_[1 + std::size_t(stem)] = sound;
  }
  playStems(stems);
}

// Each from its start, on new channels: palmas, guitarra, then the cante
// that drives the lyrics; the shades carry the mutes from start to start.
void KaraokePlayer::playStems(const std::array<std::shared_ptr<plat::Sound>, 3>& stems) {
  // On one frame of the sound card's clock, so that a stem still decoding
  // does not start behind the others and the lyrics, which follow the cante.
  const std::uint64_t at = uses_.platform.audio.inStepStartFrame();
  karaoke_.canalpalmas = stems[std::size_t(karaoke::Stem::Palmas)]->playAtFrame(at, sonar);
  karaoke_.canalguitarra = stems[std::size_t(karaoke::Stem::Guitarra)]->playAtFrame(at, sonar);
  canteChannel() = stems[std::size_t(karaoke::Stem::Cante)]->playAtFrame(at, sonar);
  if (sombracante->visible()) canteChannel()->setVolumeTransform(silencio);
  if (sombraguitarra->visible()) karaoke_.canalguitarra->setVolumeTransform(silencio);
}

// The start's own stems play, whatever the slot fields have come to hold
// while they loaded.
void KaraokePlayer::playreal() {
  uses_.loading.hide(LoadingOwner::Karaoke);
  start_->sounding = true;
  const auto& own = start_->stems;
  playStems({own[0], own[1], own[2]});
}

void KaraokePlayer::onOpen() { uses_.loading.opened(LoadingOwner::Karaoke); }

void KaraokePlayer::onProgress(std::uint64_t loaded, std::uint64_t total) {
  uses_.platform.loop.cancel(messageTimer_);
  uses_.loading.showProgress(LoadingOwner::Karaoke, loaded, total);
  start_->showedLoading = true;
}

void KaraokePlayer::cancelPendingStart() {
  if (!start_) return;
  if (!start_->sounding) {
    for (const auto& stem : start_->stems) stem->close();
    // Nothing will finish this load, so its display goes with it.
    if (start_->showedLoading) {
      uses_.loading.hide(LoadingOwner::Karaoke);
    }
  }
  start_.reset();
}

// Any stem of the current start, loading or already sounding.
void KaraokePlayer::stemFailed(std::uint64_t id) {
  if (!start_ || start_->id != id) return;
  acomodarkaraoke();
  playkaraoke->setVisible(true);
  showMessage(kNotAvailable);
}

void KaraokePlayer::showMessage(const std::string& message) {
  uses_.loading.showMessage(LoadingOwner::Karaoke, message, LoadingDisplay::Bar::Goes);
  uses_.platform.loop.cancel(messageTimer_);
  messageTimer_ = uses_.platform.loop.after(kMessageMs, [this] { uses_.loading.hide(LoadingOwner::Karaoke); });
}

}  // namespace velzora
