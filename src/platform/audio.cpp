#include "platform/audio.h"

#include <iostream>

#include "platform/audio_format.h"
#include "platform/decoder.h"

namespace plat {

Audio::Audio(EventLoop& loop, Mixer& mixer, const AssetSource& assets, StreamLoader& loader,
             std::size_t decodedCacheBytes)
    : loop_(loop), mixer_(mixer), assets_(assets), loader_(loader), cacheLimit_(decodedCacheBytes) {}

std::shared_ptr<Sound> Audio::asset(const std::string& name) {
  return std::make_shared<PcmSound>(mixer_, decodedAsset(name));
}

std::shared_ptr<const PcmBuffer> Audio::decodedAsset(const std::string& name) {
  if (auto hit = cacheIndex_.find(name); hit != cacheIndex_.end()) {
    cache_.splice(cache_.end(), cache_, hit->second);
    return hit->second->second;
  }
  auto pcm = std::make_shared<PcmBuffer>();
  std::string error;
  if (auto bytes = assets_.read(name); !bytes) {
    error = "no such asset";
  } else if (!decodeAll(*bytes, pcm, error)) {
    pcm = std::make_shared<PcmBuffer>();  // a broken asset plays as silence, not as a fragment
  }
  if (!error.empty()) {
    pcm->markComplete();
    if (reported_.insert(name).second)
      std::cerr << "velzora: sound asset '" << name << "' cannot be used (" << error << "); it stays silent\n";
    return pcm;
  }
  const std::size_t bytes = pcm->frames() * kChannels * sizeof(float);
  cache_.emplace_back(name, pcm);
  cacheIndex_[name] = std::prev(cache_.end());
  cacheBytes_ += bytes;
  while (cacheBytes_ > cacheLimit_ && cache_.size() > 1) {
    auto& [oldName, oldPcm] = cache_.front();
    cacheBytes_ -= oldPcm->frames() * kChannels * sizeof(float);
    cacheIndex_.erase(oldName);
    cache_.pop_front();
  }
  return pcm;
}

std::shared_ptr<StreamedSound> Audio::stream(const std::string& url) {
  return StreamedSound::create(loop_, mixer_, loader_, url);
}

std::shared_ptr<Sound> Audio::generated(BlockHandler handler) {
  return std::make_shared<GeneratedSound>(mixer_, std::move(handler));
}

}  // namespace plat
