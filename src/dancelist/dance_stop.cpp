// The stop of a dance, wherever it comes from: the play button, the back
// key, the clear button, the end of the list or a load error.
#include "root/app_root.h"

namespace velzora {
namespace {

constexpr double kPlaceholderStopMs = 1;
constexpr double kUnsilenceMs = 50;
constexpr double kPreviewParkedX = 5000;
// The collapsed list rests near the bottom of its range.
constexpr plat::Rect kCollapsedList{76, 633, 550, 837};

}  // namespace

void DanceList::finreproduccion() {
  AppRoot& r = root();
  ++run_;  // whatever the stopped run left pending now acts on nothing
  silenciar = true;
  r.probando2->setX(kPreviewParkedX);
  r.listadobailes->editariconos->setVisible(true);
  r.iconomenu->setVisible(true);
  // The compás player's menu opener, which the dance builder never shows.
  r.botonmenu->setVisible(r.screen.mode() == AppMode::CompasPlayer);
  r.listadobailes->setVisible(false);
  r.listadobailes->setHeight(kCollapsedList.height);
  r.listadobailes->setWidth(kCollapsedList.width);
  r.listadobailes->setX(kCollapsedList.x);
  r.listadobailes->setY(kCollapsedList.y);
  volumeAdjust.volume = 0;
  for (int slot = 1; slot <= kSlots; ++slot) canal[std::size_t(slot)]->setVolumeTransform(volumeAdjust);
  // The clips that earlier slots and replays left ringing end with the dance.
  for (const auto& channel : runChannels_) channel->stop();
  runChannels_.clear();
  dropScheduledTake();
  for (int slot = 1; slot <= kSlots; ++slot)
    if (const auto& sound = _mp3_[std::size_t(slot)]) sound->releaseFrames();
  startedChannel_.fill({});
  endWait();
  r.Iconoplaylistado->setVisible(true);
  listadobailedesplegado = false;
  acomodarsonando();
  plat::DisplayObject* const idleControls[] = {r.botonspeed,  r.botonguitarra, r.botondeletelistado, r.botonsavelistado,
                                               r.iconodelete, r.FolderImage,   r.iconodisquito};
  for (plat::DisplayObject* control : idleControls) control->setVisible(true);
  done.fill(false);
  repeticioneshechas.fill(1);
  // A stopped dance loads nothing more; other streams (a karaoke song's)
  // go on.
  r.cancelClipDownloads();
  // Each slot channel becomes a play of the pause clip, stopped at once, so
  // no slot of the next run hands over from a channel of this one.
  _mp3_[1] = r.platform.audio.stream(r.catalogue.at("urlespera"));
  for (int slot = 1; slot <= kSlots; ++slot) {
    auto channel = _mp3_[1]->play(0, 0, volumeAdjust);
    canal[std::size_t(slot)] = channel;
    r.platform.loop.after(kPlaceholderStopMs, [channel] { channel->stop(); });
    channel->setVolumeTransform(volumeAdjust);
  }
  r.platform.loop.after(kUnsilenceMs, [this] { silenciarcanales(); });
  r.listadobailes->setVisible(true);
}

void DanceList::endWait() {
  if (!waitingForFirstFile_) return;
  AppRoot& r = root();
  waitingForFirstFile_ = false;
  r.botonplay->setVisible(true);
  r.loadingDisplay.hide(LoadingOwner::DanceList);
}

void DanceList::silenciarcanales() { silenciar = false; }

}  // namespace velzora
