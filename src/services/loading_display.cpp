#include "services/loading_display.h"

#include <algorithm>
#include <cmath>

#include "services/placer.h"

namespace velzora {
namespace {

constexpr std::uint32_t kTrackColour = 0x9a9a9aFF;
constexpr std::uint32_t kBarColour = 0xd98c1fFF;
constexpr plat::Rect kBar{120, 560, 400, 24};
constexpr double kProgressTextY = 510;
// A message of two lines on the card, and a bar that stays beneath them.
constexpr double kMessageTextY = 520;
constexpr double kMessageBarY = 592;

}  // namespace

void LoadingDisplay::build(Placer& place) {
  card_ = place.decoration("cartelcarga", {90, 470, 460, 160}, kTrackColour);
  card_->setArt("message_card");
  card_->setVisible(false);
  // The groove that never scales lies under the gold that grows with the load.
  picture_ = place.clip("loading2", kBar, kTrackColour);
  picture_->setArt("loading_track");
  bar_ = place.clip("loading", kBar, kBarColour);
  bar_->setArt("loading_bar");
  text_ = place.text("txtload", {120, 510, 400, 40}, 24);
  text_->setMouseEnabled(false);
}

int LoadingDisplay::percentLoaded(std::uint64_t loaded, std::uint64_t total) {
  if (total == 0) return 0;
  const double percent = std::floor(double(loaded) / double(total) * 100.0 + 0.5);
  return int(std::clamp(percent, 0.0, 100.0));
}

void LoadingDisplay::opened(LoadingOwner who) {
  text_->setText("Loading 0%");
  owner_ = who;
}

void LoadingDisplay::showProgress(LoadingOwner who, std::uint64_t loaded, std::uint64_t total) {
  const int n = percentLoaded(loaded, total);
  card_->setVisible(false);
  text_->setY(kProgressTextY);
  placeBar(kBar.y);
  bar_->setVisible(true);
  picture_->setVisible(true);
  text_->setVisible(true);
  bar_->setScaleX(n / 100.0);
  text_->setText("Loading  " + std::to_string(n) + "%");
  owner_ = who;
}

void LoadingDisplay::showMessage(LoadingOwner who, const std::string& message, Bar bar) {
  if (bar == Bar::Goes) {
    bar_->setVisible(false);
    picture_->setVisible(false);
  }
  // Over the card, the message stands in its middle, a line or two, and a
  // bar that stays lies under its last line.
  card_->setVisible(true);
  text_->setY(kMessageTextY);
  placeBar(kMessageBarY);
  text_->setText(message);
  text_->setVisible(true);
  owner_ = who;
}

void LoadingDisplay::placeBar(double y) {
  bar_->setY(y);
  picture_->setY(y);
}

void LoadingDisplay::hide(LoadingOwner who) {
  if (owner_ == who) hide();
}

void LoadingDisplay::hide() {
  card_->setVisible(false);
  bar_->setVisible(false);
  picture_->setVisible(false);
  text_->setVisible(false);
  owner_ = LoadingOwner::None;
}

}  // namespace velzora
