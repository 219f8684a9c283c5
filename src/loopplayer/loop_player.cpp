#include "loopplayer/loop_player.h"

#include <cmath>
#include <memory>

#include "loopplayer/callback_size_table.h"
#include "platform/audio_format.h"
#include "root/app_root.h"

namespace velzora {

namespace {

constexpr double kSpeedDelayMs = 200;
constexpr double kSilenceDelayMs = 499;
constexpr double kStartDelayMs = 500;

constexpr double kFaderY = 860;
constexpr double kTempoTextsY = 1070;

plat::TextField* addTempoText(plat::Container& stage, const char* name, double x) {
  auto field = std::make_unique<plat::TextField>(name);
  field->setX(x);
  field->setY(kTempoTextsY);
  field->setWidth(180);
  field->setHeight(34);
  field->setFontSize(24);
  field->setMouseEnabled(false);
  return &stage.addChild(std::move(field));
}

}  // namespace

AppRoot& LoopPlayer::root() { return static_cast<AppRoot&>(*this); }

void LoopPlayer::buildSpeedFader() {
  auto& stage = root().platform.stage.root();
  auto fader = std::make_unique<FaderVelocidad_83>(root());
  fader->setY(kFaderY);
  fader->setVisible(false);
  fader1 = &stage.addChild(std::move(fader));
  tiempoen12texto = addTempoText(stage, "tiempoen12texto", 20);
  tiempoen8texto = addTempoText(stage, "tiempoen8texto", 230);
  tiemporeloj_txt = addTempoText(stage, "tiemporeloj_txt", 440);
}

void LoopPlayer::playy() {
  auto& loop = root().platform.loop;
  // Playy's own stop-alls leave every pending start standing, so that of
  // calls in quick succession the last one's sound is what stays.
  root().platform.audio.stopAll();
  std::erase_if(pendingStart_, [&loop](plat::TimerId id) { return !loop.pending(id); });
  pendingStart_.push_back(loop.after(kSpeedDelayMs, [this] { calcular_newspeed(); }));
  pendingStart_.push_back(loop.after(kSilenceDelayMs, [this] { root().platform.audio.stopAll(); }));
  pendingStart_.push_back(loop.after(kStartDelayMs, [this] { playy_2(); }));
}

void LoopPlayer::cancelPendingStart() {
  for (plat::TimerId id : pendingStart_) root().platform.loop.cancel(id);
  pendingStart_.clear();
}

void LoopPlayer::calcular_newspeed() {
  _playbackSpeed = static_cast<double>(velocidadactualhome) / static_cast<double>(velocidadinicial);
}

void LoopPlayer::playy_2() {
  corregirbytes();
  comienzo = 0;
  _dynamicSound1 = root().platform.audio.generated([this](std::vector<float>& block) { compresor(block); });
  _numSamples1 = _mp3 ? static_cast<std::int32_t>(std::floor(_mp3->lengthMs() * plat::kFramesPerMs)) : 0;
  auto& canal1 = root().canal[1];
  canal1 = _dynamicSound1->play();
  canal1->setVolumeTransform(root().volumeAdjust);
}

void LoopPlayer::corregirbytes() {
  BYTES_PER_CALLBACK = callbackSize(root().palo, velocidadactual, root().Acento);
}

void LoopPlayer::compresor(std::vector<float>& block) {
  const int frames = BYTES_PER_CALLBACK;
  const double s = _playbackSpeed;
  const double n1 = _numSamples1;
  loadedSamples.clear();
  // A ratio that never moves on would copy the same frame for ever.
  if (!_mp3 || !(s > 0)) return;

  const double start = std::floor(comienzo);
  const auto extracted =
      static_cast<std::int64_t>(_mp3->extract(loadedSamples, frames * s, static_cast<std::int64_t>(start)));
  if (extracted == 0) {
    // Only a shorter loop swapped in while playing leaves the position past
    // its end: start that loop over rather than fall silent for good.
    if (comienzo < n1) comienzo = 0;
    return;
  }

  block.reserve(block.size() + (static_cast<std::size_t>(frames) + 1) * plat::kChannels);
  std::int64_t held = 0;
  bool copying = true;
  while (true) {
    const auto i = static_cast<std::int64_t>(comienzo - start);
    // The last extracted frame is never copied.
    if (8 * i < 8 * extracted - 10 && held <= frames) {
      const auto at = static_cast<std::size_t>(i) * plat::kChannels;
      block.push_back(loadedSamples[at]);
      block.push_back(loadedSamples[at + 1]);
      ++held;
    } else {
      copying = false;
    }
    comienzo += s;
    if (comienzo >= n1) {
      comienzo -= n1;
      return;
    }
    if (!copying) return;
  }
}

}  // namespace velzora
