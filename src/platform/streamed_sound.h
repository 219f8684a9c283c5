#pragma once
// A sound streamed from a URL. Loading starts when it is created; it plays
// what has loaded, and its events (open, progress, complete, error) run on
// the event thread, never inside the call that created it. An error with no
// listener is silent. close() cancels the load: later events are dropped.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/asset_decoder.h"
#include "platform/event_loop.h"
#include "platform/pcm_sound.h"
#include "platform/stream_loader.h"

namespace plat {

// What one stream may take before it ends in its error event: bytes, time
// from its start whether or not its host tells a length, and seconds of
// decoded sound (a few bytes a frame at a low bit rate decode to hundreds
// of times their weight).
struct StreamLimits {
  std::uint64_t maxBytes;
  double deadlineMs;
  double maxSeconds;
};
// A dance clip (also a preview or the pause) or a karaoke stem: files of a
// few hundred kB to a few MB.
enum class StreamKind { Clip, Stem };
StreamLimits streamLimits(StreamKind kind);

class StreamedSound final : public PcmSound {
 public:
  // Its bytes are decoded on `decoding`'s workers; with none given, inside
  // the loader's calls.
  static std::shared_ptr<StreamedSound> create(EventLoop& loop, Mixer& mixer, StreamLoader& loader,
                                               std::string url, AssetDecoder* decoding = nullptr,
                                               StreamLimits limits = streamLimits(StreamKind::Clip));
  ~StreamedSound() override;

  void onOpen(std::function<void()> listener);
  void onProgress(std::function<void(std::uint64_t loaded, std::uint64_t total)> listener);
  void onComplete(std::function<void()> listener);
  void onError(std::function<void(const std::string& why)> listener);

  const std::string& url() const { return url_; }
  std::uint64_t bytesLoaded() const { return loaded_; }
  std::uint64_t bytesTotal() const { return total_; }
  bool loaded() const { return state_ == State::Complete; }
  bool failedToLoad() const { return state_ == State::Failed; }
  void close();
  // Once it failed or was closed, what it decoded goes.
  void releaseFrames() override;

  struct Shared;  // what the loader's sink reaches, possibly on another thread

 private:
  enum class State { Loading, Complete, Failed, Closed };
  StreamedSound(Mixer& mixer, std::shared_ptr<PcmBuffer> pcm, std::string url);

  void deliverOpen();
  void deliverProgress(std::uint64_t loaded, std::uint64_t total);
  void deliverComplete();
  void deliverError(const std::string& why);
  void overDeadline();
  void endDeadline();

  std::string url_;
  std::shared_ptr<Shared> shared_;
  std::unique_ptr<LoadHandle> handle_;
  EventLoop* loop_ = nullptr;
  StreamLimits limits_{};
  TimerId deadline_ = 0;
  State state_ = State::Loading;
  std::uint64_t loaded_ = 0;
  std::uint64_t total_ = 0;
  std::vector<std::function<void()>> openListeners_;
  std::vector<std::function<void(std::uint64_t, std::uint64_t)>> progressListeners_;
  std::vector<std::function<void()>> completeListeners_;
  std::vector<std::function<void(const std::string&)>> errorListeners_;
};

}  // namespace plat
