// The next take, started on its sample: the pass tests each slot once a
// frame, but the take that follows the sounding one is already waiting in
// the mixer for the exact frame at which the sounding channel passes its
// hand-over time minus the lead. The pass keeps all its bookkeeping and
// adopts that take when it acts; a take that no longer fits what the pass
// decides is stopped and the pass's own start stands.
#include <cmath>

#include "platform/audio_format.h"
#include "dancelist/dance_list.h"

namespace velzora {
namespace {

constexpr double kPlanAheadMs = 1500;

}  // namespace

void DanceList::scheduleNextTake() {
  int sounding = 0;
  for (int k = 1; k <= kSlots && sounding == 0; ++k) {
    const auto slot = std::size_t(k);
    if (sonando[slot] && done[slot] && canal[slot] && startedChannel_[slot].lock() == canal[slot]) sounding = k;
  }
  if (sounding == 0) return dropScheduledTake();
  const auto from = std::size_t(sounding);

  // What the pass will start when the sounding slot acts.
  int next = 0;
  if (repeticioneshechas[from] != repetiraudio[from]) {
    next = sounding;
  } else {
    for (int k = sounding + 1; k <= kLastSlot && next == 0; ++k)
      if (audioinfo[std::size_t(k)] != "vacio" && _mp3_[std::size_t(k)]) next = k;
  }
  if (next == 0) return dropScheduledTake();
  const auto& sound = _mp3_[std::size_t(next)];
  if (auto stream = std::dynamic_pointer_cast<plat::StreamedSound>(sound); stream && stream->failedToLoad())
    return dropScheduledTake();

  // The first sample at which the position is past the threshold.
  const double thresholdMs = std::max(0.0, cambiodeaudio[from] - kHandOverLeadMs);
  const auto thresholdFrame = std::uint64_t(std::floor(plat::msToFrames(thresholdMs))) + 1;
  const auto atFrame = canal[from]->clockFrameOf(thresholdFrame);

  const plat::VolumeTransform level = fader2->levelTransform();
  if (scheduled_ && scheduled_->run == run_ && scheduled_->after == sounding &&
      scheduled_->afterPlays == repeticioneshechas[from] && scheduled_->slot == next &&
      scheduled_->sound == sound.get() && scheduled_->channel->playing() &&
      (scheduled_->channel->startedAtFrame() || (atFrame && *atFrame == scheduled_->atFrame))) {
    if (!silenciar) scheduled_->channel->setVolumeTransform(level);
    return;
  }
  dropScheduledTake();
  if (!atFrame) return;  // not decoded that far yet: planned on a later frame
  // Planned a little ahead only, so the next take is not decoded long before
  // it is heard; far more than a slow step of the app or a frame lasts.
  if (plat::framesToMs(double(*atFrame - std::min(*atFrame, uses_.platform.audio.mixer().clockFrames()))) >
      kPlanAheadMs)
    return;
  scheduled_ = ScheduledTake{run_, sounding, repeticioneshechas[from], next, sound.get(), *atFrame,
                             sound->playAtFrame(*atFrame, level)};
}

std::shared_ptr<plat::Channel> DanceList::takeScheduled(int k) {
  if (!scheduled_ || scheduled_->run != run_ || scheduled_->slot != k ||
      scheduled_->sound != _mp3_[std::size_t(k)].get() || !scheduled_->channel->playing()) {
    dropScheduledTake();
    return nullptr;
  }
  auto channel = std::move(scheduled_->channel);
  scheduled_.reset();
  return channel;
}

void DanceList::dropScheduledTake() {
  if (scheduled_ && scheduled_->channel) scheduled_->channel->stop();
  scheduled_.reset();
}

}  // namespace velzora
