// The slot starters: start a slot now, or (the first slot of an online run)
// once its file has loaded; empty slots pass the start on.
#include <algorithm>
#include <array>
#include <optional>

#include "dancelist/dance_list.h"

namespace velzora {
namespace {

constexpr double kEndAfterEmptyLastSlotMs = 1000;

// Slots 10 to 19 scroll the list as they start, so the playing row stays
// in view; an expanded list holds the values below -170 at -170.
constexpr std::array<std::optional<double>, DanceListState::kSlots + 1> kStarterY{
    {{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, 40, 0, -40, -80, -120, -160, -220, -220, -220, -220, {}}};

}  // namespace

void DanceList::reproducir(int k) {
  const auto slot = std::size_t(k);
  if (audioinfo[slot] == "vacio" || !_mp3_[slot]) return passOver(k);
  playSlot(k);
  if (kStarterY[slot]) listadobailes->setY(*kStarterY[slot]);
}

void DanceList::passOver(int k) {
  if (k < kLastSlot) return reproducir(k + 1);
  uses_.platform.loop.after(kEndAfterEmptyLastSlotMs, [this, run = run_] {
    if (run == run_) finreproduccion();
  });
}

void DanceList::playSlot(int k) {
  const auto slot = std::size_t(k);
  // A stream that cannot load would hold the dance silent on this slot: the
  // dance stops with the message, as when its first file fails.
  auto stream = std::dynamic_pointer_cast<plat::StreamedSound>(_mp3_[slot]);
  if (stream && stream->failedToLoad()) return onerror();
  if (stream && !stream->loaded()) {
    stream->onError([this, run = run_, k](const std::string&) {
      if (run == run_ && sonando[std::size_t(k)]) onerror();
    });
  }
  // A new clip starts at the fader's level, not at full volume for a frame.
  auto channel = takeScheduled(k);
  if (!channel) channel = _mp3_[slot]->play(0, 0, fader2->levelTransform());
  canal[slot] = channel;
  startedChannel_[slot] = channel;
  std::erase_if(runChannels_, [](const auto& c) { return !c->playing(); });
  runChannels_.push_back(std::move(channel));
  acomodarsonando();
  sonando[slot] = true;
  // The slots before this one have played for this run: their decoded sound
  // goes (what still rings keeps its own), so memory follows what plays.
  for (std::size_t played = 1; played < slot; ++played)
    if (_mp3_[played]) _mp3_[played]->releaseFrames();
}

void DanceList::reproducirinicial(int k) {
  const auto slot = std::size_t(k);
  if (audioinfo[slot] == "vacio" || !_mp3_[slot]) return passOver(k);
  if (kStarterY[slot]) listadobailes->setY(*kStarterY[slot]);
  auto stream = std::dynamic_pointer_cast<plat::StreamedSound>(_mp3_[slot]);
  // An embedded sound, or a file already loaded whole, starts at once.
  if (!stream || stream->loaded()) {
    reproducirreal(k);
    cerrarloadings();
    return;
  }
  waitingForFirstFile_ = true;
  if (stream->failedToLoad()) return onerror();
  // Each handler acts only for this run and this sound.
  const auto current = [this, run = run_, k, sound = stream.get()] {
    return run == run_ && _mp3_[std::size_t(k)].get() == sound;
  };
  stream->onComplete([this, current, k] {
    if (current()) reproducirreal(k);
  });
  stream->onComplete([this, current] {
    if (current()) cerrarloadings();
  });
  stream->onOpen([this, current] {
    if (current()) onOpen();
  });
  stream->onProgress([this, current](std::uint64_t loaded, std::uint64_t total) {
    if (current()) onProgress(loaded, total);
  });
  stream->onError([this, current](const std::string&) {
    if (current()) onerror();
  });
}

void DanceList::reproducirreal(int k) {
  waitingForFirstFile_ = false;
  playSlot(k);
}

}  // namespace velzora
