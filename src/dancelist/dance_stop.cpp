// The stop of a dance, wherever it comes from: the play button, the back
// key, the clear button, the end of the list or a load error.
#include "clips/clip_catalogue.h"
#include "dancelist/dance_list.h"
#include "services/loading_display.h"
#include "services/screen_state.h"

namespace velzora {
namespace {

constexpr double kPlaceholderStopMs = 1;
constexpr double kUnsilenceMs = 50;
constexpr double kPreviewParkedX = 5000;
// The collapsed list rests near the bottom of its range.
constexpr plat::Rect kCollapsedList{76, 633, 550, 837};

}  // namespace

void DanceList::finreproduccion() {
  ++run_;  // whatever the stopped run left pending now acts on nothing
  silenciar = true;
  neighbours_.preview->setX(kPreviewParkedX);
  listadobailes->editariconos->setVisible(true);
  iconomenu->setVisible(true);
  // The compás player's menu opener, which the dance builder never shows.
  neighbours_.menuOpener->setVisible(uses_.screen.mode() == AppMode::CompasPlayer);
  listadobailes->setVisible(false);
  listadobailes->setHeight(kCollapsedList.height);
  listadobailes->setWidth(kCollapsedList.width);
  listadobailes->setX(kCollapsedList.x);
  listadobailes->setY(kCollapsedList.y);
  volumeAdjust.volume = 0;
  for (int slot = 1; slot <= kSlots; ++slot) canal[std::size_t(slot)]->setVolumeTransform(volumeAdjust);
  // The clips that earlier slots and replays left ringing end with the dance.
  for (const auto& channel : runChannels_) channel->stop();
  runChannels_.clear();
  dropScheduledTake();
  startedChannel_.fill({});
  endWait();
  setIdle(true);
  listadobailedesplegado = false;
  acomodarsonando();
  plat::DisplayObject* const idleControls[] = {neighbours_.tempoButton, neighbours_.guitarButton, botondeletelistado,
                                               botonsavelistado,        iconodelete,              FolderImage,
                                               iconodisquito};
  for (plat::DisplayObject* control : idleControls) control->setVisible(true);
  done.fill(false);
  repeticioneshechas.fill(1);
  // A stopped dance loads nothing more; other streams (a karaoke song's)
  // go on.
  uses_.clips.cancelClipDownloads();
  // What the slots decoded goes with it, the streams just cancelled too.
  for (int slot = 1; slot <= kSlots; ++slot)
    if (const auto& sound = _mp3_[std::size_t(slot)]) sound->releaseFrames();
  // Each slot channel becomes a play of the pause clip, stopped at once, so
  // no slot of the next run hands over from a channel of this one.
  _mp3_[1] = uses_.platform.audio.stream(uses_.clips.catalogue.at("urlespera"));
  for (int slot = 1; slot <= kSlots; ++slot) {
    auto channel = _mp3_[1]->play(0, 0, volumeAdjust);
    canal[std::size_t(slot)] = channel;
    uses_.platform.loop.after(kPlaceholderStopMs, [channel] { channel->stop(); });
    channel->setVolumeTransform(volumeAdjust);
  }
  uses_.platform.loop.after(kUnsilenceMs, [this] { silenciarcanales(); });
  listadobailes->setVisible(true);
}

void DanceList::endWait() {
  if (!waitingForFirstFile_) return;
  waitingForFirstFile_ = false;
  botonplay->setVisible(true);
  uses_.loading.hide(LoadingOwner::DanceList);
}

void DanceList::silenciarcanales() { silenciar = false; }

}  // namespace velzora
