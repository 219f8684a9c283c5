#pragma once
// The app's door to sound: embedded assets by name, streams by URL,
// generated sounds, the idle channel and the global stop-all.

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "platform/asset_decoder.h"
#include "platform/asset_source.h"
#include "platform/generated_sound.h"
#include "platform/mixer.h"
#include "platform/streamed_sound.h"

namespace plat {

class Audio {
 public:
  // `decoderThreads` 0 decodes assets at once on the event thread (headless).
  Audio(EventLoop& loop, Mixer& mixer, const AssetSource& assets, StreamLoader& loader, unsigned decoderThreads = 0,
        std::size_t decodedCacheBytes = std::size_t(8) << 20);

  // A new instance of the asset. Its decoded frames are shared with other
  // instances while cached; they are decoded when one of them is first
  // played or its length or frames are asked for. A missing asset gives a silent sound and one
  // message on stderr; a damaged one ends where it broke, with a message.
  std::shared_ptr<Sound> asset(const std::string& name);
  std::shared_ptr<StreamedSound> stream(const std::string& url, StreamKind kind = StreamKind::Clip);
  std::shared_ptr<Sound> generated(BlockHandler handler, RemakeHandler remake = {});
  std::shared_ptr<Channel> idleChannel() { return makeIdleChannel(); }
  void stopAll() { mixer_.stopAll(); }

  Mixer& mixer() { return mixer_; }
  // The frame of the mixer's clock at which sounds played together now can
  // all begin in step: with decoding on workers, far enough ahead that each
  // has its first frames by then (a sound that starts before they are
  // there waits for them, behind the others); at once when decoding is done
  // in the caller.
  std::uint64_t inStepStartFrame() const;

 private:
  struct Cached {
    std::shared_ptr<const PcmBuffer> pcm;
    std::shared_ptr<PendingDecode> pending;  // null for a missing asset
  };
  Cached cachedAsset(const std::string& name);

  EventLoop& loop_;
  Mixer& mixer_;
  const AssetSource& assets_;
  StreamLoader& loader_;
  void trimCache();
  void forget(const std::string& name);  // drops the cache's share of an asset

  AssetDecoder decoder_;
  bool decodesAside_;
  // Least recently used first; bounded by the bytes of decoded frames.
  std::list<std::pair<std::string, Cached>> cache_;
  std::unordered_map<std::string, decltype(cache_)::iterator> cacheIndex_;
  std::size_t cacheLimit_;
  std::set<std::string> reported_;
};

}  // namespace plat
