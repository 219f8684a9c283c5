#include "platform/audio.h"

#include <iostream>

#include "platform/audio_format.h"
#include "platform/decoder.h"

namespace plat {

Audio::Audio(EventLoop& loop, Mixer& mixer, const AssetSource& assets, StreamLoader& loader,
             unsigned decoderThreads, std::size_t decodedCacheBytes)
    : loop_(loop), mixer_(mixer), assets_(assets), loader_(loader), decoder_(decoderThreads),
      decodesAside_(decoderThreads > 0), cacheLimit_(decodedCacheBytes) {}

std::uint64_t Audio::inStepStartFrame() const {
  // A worker has a stem's first frames within a few ms, some tens on a busy
  // machine.
  constexpr std::uint64_t kInStepLeadFrames = 100 * kSampleRate / 1000;
  return mixer_.clockFrames() + (decodesAside_ ? kInStepLeadFrames : 0);
}

std::shared_ptr<Sound> Audio::asset(const std::string& name) {
  Cached cached = cachedAsset(name);
  // Released frames go from the cache too, however much room it has: what
  // a dance has played would otherwise stay in it. They come back from a
  // new decode when next needed.
  auto redecode = [this, name] {
    forget(name);
    trimCache();  // by the bytes decoded since, so it too lets go of its share
    Cached again = cachedAsset(name);
    return PcmSound::Frames{std::move(again.pcm), std::move(again.pending)};
  };
  return std::make_shared<PcmSound>(mixer_, std::move(cached.pcm), PcmSound::Reads::WholeSound,
                                    std::move(cached.pending), std::move(redecode));
}

Audio::Cached Audio::cachedAsset(const std::string& name) {
  if (auto hit = cacheIndex_.find(name); hit != cacheIndex_.end()) {
    cache_.splice(cache_.end(), cache_, hit->second);
    return hit->second->second;
  }
  auto pcm = std::make_shared<PcmBuffer>();
  // Only looked for here: the bytes are read where they are decoded, off
  // the event thread.
  if (!assets_.has(name)) {
    pcm->markComplete();
    if (reported_.insert(name).second)
      std::cerr << "velzora: sound asset '" << name << "' is missing; it stays silent\n";
    return {pcm, nullptr};
  }
  Cached cached{pcm, std::make_shared<PendingDecode>(decoder_, assets_, name, pcm)};
  cache_.emplace_back(name, cached);
  cacheIndex_[name] = std::prev(cache_.end());
  trimCache();
  return cached;
}

void Audio::forget(const std::string& name) {
  if (auto hit = cacheIndex_.find(name); hit != cacheIndex_.end()) {
    cache_.erase(hit->second);
    cacheIndex_.erase(hit);
  }
}

// Sounds keep the frames they hold; the cache only lets go of its share.
void Audio::trimCache() {
  std::size_t bytes = 0;
  for (const auto& entry : cache_) bytes += entry.second.pcm->bytes();
  while (bytes > cacheLimit_ && cache_.size() > 1) {
    auto& [oldName, oldEntry] = cache_.front();
    bytes -= std::min(bytes, oldEntry.pcm->bytes());
    cacheIndex_.erase(oldName);
    cache_.pop_front();
  }
}

std::shared_ptr<StreamedSound> Audio::stream(const std::string& url, StreamKind kind) {
  return StreamedSound::create(loop_, mixer_, loader_, url, &decoder_, streamLimits(kind));
}

std::shared_ptr<Sound> Audio::generated(BlockHandler handler, RemakeHandler remake) {
  return std::make_shared<GeneratedSound>(mixer_, std::move(handler), std::move(remake));
}

}  // namespace plat
