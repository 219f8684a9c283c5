#include "platform/streamed_sound.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "platform/audio_format.h"
#include "platform/decoder.h"

namespace plat {

// The loader's calls only queue bytes; decoding runs as a task on the
// decoder's workers (at once when it has none), a piece at a time, and no
// lock is held while it decodes, so a close never waits for it. Events hold
// a weak reference: a dropped or closed sound hears nothing.
struct StreamedSound::Shared final : LoadSink, std::enable_shared_from_this<Shared> {
  static constexpr std::size_t kPieceBytes = 64 * 1024;  // decoded between looks at `closed`

  EventLoop& loop;
  AssetDecoder* workers;
  std::uint64_t maxBytes;
  double maxSeconds;
  std::weak_ptr<StreamedSound> owner;
  std::shared_ptr<PcmBuffer> pcm;
  std::unique_ptr<Decoder> decoder;  // the decoding task's own
  std::atomic<bool> closed{false};

  std::mutex mutex;  // guards what follows; held only to hand bytes over
  std::vector<std::uint8_t> pending;
  bool ended = false;     // the last bytes have come
  bool taskRunning = false;  // a task holds the buffer: it marks the buffer's end
  bool done = false;      // ended, failed or closed: nothing more is posted
  bool letGo = false;     // the owner let its frames go: ours go once no task holds them
  std::uint64_t received_ = 0;

  Shared(EventLoop& l, AssetDecoder* d, const StreamLimits& limits, std::shared_ptr<PcmBuffer> p)
      : loop(l),
        workers(d),
        maxBytes(limits.maxBytes),
        maxSeconds(limits.maxSeconds),
        pcm(std::move(p)),
        decoder(makeDecoder(pcm)) {}

  template <class F>
  void postToOwner(F&& f) {
    loop.post([weak = owner, f = std::forward<F>(f)]() mutable {
      if (auto self = weak.lock()) f(*self);
    });
  }

  // Under the mutex: once nothing is left to decode, the buffer and the
  // decoder that fills it are not needed here any more.
  void dropFramesLocked() {
    if (!letGo || taskRunning) return;
    decoder.reset();
    pcm.reset();
  }

  void letFramesGo() {
    std::lock_guard lock(mutex);
    letGo = true;
    dropFramesLocked();
  }

  // Under the mutex. The buffer is ended here unless a task holds it.
  void failLocked(const std::string& why) {
    done = true;
    if (!taskRunning) pcm->markFailed();
    postToOwner([why](StreamedSound& s) { s.deliverError(why); });
  }

  // Under the mutex: starts a task unless one runs; the caller runs it.
  bool claimTask() {
    if (taskRunning) return false;
    taskRunning = true;
    return true;
  }

  void startTask() {
    if (!workers) return decodePending();
    workers->run([self = shared_from_this()] { self->decodePending(); },
                  [self = shared_from_this()] { self->abandon(); });
  }

  void opened() override {
    std::lock_guard lock(mutex);
    if (done) return;
    postToOwner([](StreamedSound& s) { s.deliverOpen(); });
  }

  void received(std::span<const std::uint8_t> bytes, std::uint64_t total) override {
    bool start = false;
    {
      std::lock_guard lock(mutex);
      if (done || ended) return;
      if (total > maxBytes)
        return failLocked("file too large: " + std::to_string(total) + " bytes announced, the limit is " +
                          std::to_string(maxBytes));
      if (received_ + bytes.size() > maxBytes)
        return failLocked("file too large: over the limit of " + std::to_string(maxBytes) + " bytes");
      received_ += bytes.size();
      pending.insert(pending.end(), bytes.begin(), bytes.end());
      postToOwner([loaded = received_, total](StreamedSound& s) { s.deliverProgress(loaded, total); });
      start = claimTask();
    }
    if (start) startTask();
  }

  void completed() override {
    bool start = false;
    {
      std::lock_guard lock(mutex);
      if (done || ended) return;
      ended = true;
      start = claimTask();
    }
    if (start) startTask();
  }

  void failed(const std::string& why) override {
    std::lock_guard lock(mutex);
    if (done) return;
    failLocked(why);
  }

  // Any thread; returns at once, a task running notices before its next piece.
  void closeNow() {
    closed = true;
    std::lock_guard lock(mutex);
    if (done) return;
    done = true;
    pending.clear();
    if (!taskRunning) pcm->markFailed();
  }

  void abandon() {
    std::lock_guard lock(mutex);
    taskRunning = false;
    done = true;
    pcm->markFailed();
    dropFramesLocked();
  }

  // The task: decodes what has come, then ends the buffer if the bytes ended.
  void decodePending() {
    for (;;) {
      std::vector<std::uint8_t> bytes;
      {
        std::lock_guard lock(mutex);
        if (done) return release();
        if (pending.empty() && !ended) {
          taskRunning = false;
          return;
        }
        bytes.swap(pending);
      }
      if (bytes.empty()) return finishDecoding();
      for (std::size_t at = 0; at < bytes.size(); at += kPieceBytes) {
        if (closed) break;
        const auto piece = std::span(bytes).subspan(at, std::min(kPieceBytes, bytes.size() - at));
        if (!decoder->feed(piece)) return stopDecoding("corrupt audio: " + decoder->error());
        if (double(pcm->frames()) > maxSeconds * kSampleRate)
          return stopDecoding("too long: over " + std::to_string(std::int64_t(maxSeconds)) + " s of sound");
      }
    }
  }

  void stopDecoding(const std::string& why) {
    std::lock_guard lock(mutex);
    taskRunning = false;
    if (!done) failLocked(why);
    else pcm->markFailed();
    dropFramesLocked();
  }

  // Under the mutex: a close or failure came while the task held the buffer.
  void release() {
    taskRunning = false;
    pcm->markFailed();
    dropFramesLocked();
  }

  void finishDecoding() {
    const bool ok = decoder->finish();
    std::lock_guard lock(mutex);
    if (done) return release();
    taskRunning = false;
    if (!ok) return failLocked("corrupt audio: " + decoder->error());
    done = true;
    pcm->markComplete();
    postToOwner([](StreamedSound& s) { s.deliverComplete(); });
  }
};

namespace {

// Several times what each kind of file weighs and lasts (the longest clip
// plays under two minutes, the longest stem under two); the deadline leaves
// a slow connection its time, and ends a host that never finishes.
struct KindLimits {
  StreamKind kind;
  StreamLimits limits;
};
constexpr KindLimits kKindLimits[] = {
    {StreamKind::Clip, {std::uint64_t{8} << 20, 120000, 240}},
    {StreamKind::Stem, {std::uint64_t{16} << 20, 180000, 360}},
};

}  // namespace

StreamLimits streamLimits(StreamKind kind) {
  for (const auto& entry : kKindLimits)
    if (entry.kind == kind) return entry.limits;
  return kKindLimits[0].limits;
}

std::shared_ptr<StreamedSound> StreamedSound::create(EventLoop& loop, Mixer& mixer, StreamLoader& loader,
                                                     std::string url, AssetDecoder* decoding, StreamLimits limits) {
  auto pcm = std::make_shared<PcmBuffer>();
  std::shared_ptr<StreamedSound> sound(new StreamedSound(mixer, pcm, std::move(url)));
  sound->loop_ = &loop;
  sound->limits_ = limits;
  sound->shared_ = std::make_shared<Shared>(loop, decoding, limits, pcm);
  sound->shared_->owner = sound;
  sound->deadline_ = loop.after(limits.deadlineMs, [weak = std::weak_ptr(sound)] {
    if (auto self = weak.lock()) self->overDeadline();
  });
  sound->handle_ = loader.start(sound->url_, sound->shared_);
  return sound;
}

void StreamedSound::overDeadline() {
  deadline_ = 0;
  if (state_ != State::Loading) return;
  shared_->closeNow();
  deliverError("took too long: " + std::to_string(loaded_) + " bytes in " +
               std::to_string(std::int64_t(limits_.deadlineMs / 1000)) + " s");
}

void StreamedSound::endDeadline() {
  if (deadline_ != 0) loop_->cancel(deadline_);
  deadline_ = 0;
}

namespace {

// What a stream that let its frames go reads: nothing, and nothing more to come.
PcmSound::Frames noFrames() {
  auto empty = std::make_shared<PcmBuffer>();
  empty->markFailed();
  return {std::move(empty), nullptr};
}

}  // namespace

StreamedSound::StreamedSound(Mixer& mixer, std::shared_ptr<PcmBuffer> pcm, std::string url)
    : PcmSound(mixer, std::move(pcm), Reads::SoFar, nullptr, noFrames), url_(std::move(url)) {}

// A failed or closed stream loads nothing more, and its clip is opened anew
// when next wanted; a loading or loaded one keeps what it has. Channels
// still playing it keep their own frames.
void StreamedSound::releaseFrames() {
  if (state_ != State::Failed && state_ != State::Closed) return;
  PcmSound::releaseFrames();
  shared_->letFramesGo();
}

// A dropped sound stops loading; a channel still playing it ends where the
// loaded frames end instead of waiting for bytes that will not come.
StreamedSound::~StreamedSound() {
  if (handle_) handle_->cancel();
  shared_->closeNow();
}

void StreamedSound::close() {
  if (state_ != State::Loading) return;
  state_ = State::Closed;
  endDeadline();
  if (handle_) handle_->cancel();
  shared_->closeNow();
}

void StreamedSound::onOpen(std::function<void()> l) { openListeners_.push_back(std::move(l)); }
void StreamedSound::onProgress(std::function<void(std::uint64_t, std::uint64_t)> l) {
  progressListeners_.push_back(std::move(l));
}
void StreamedSound::onComplete(std::function<void()> l) { completeListeners_.push_back(std::move(l)); }
void StreamedSound::onError(std::function<void(const std::string&)> l) { errorListeners_.push_back(std::move(l)); }

// Listener lists are copied before the calls: a listener may add listeners.
void StreamedSound::deliverOpen() {
  if (state_ != State::Loading) return;
  auto listeners = openListeners_;
  for (auto& l : listeners) l();
}

void StreamedSound::deliverProgress(std::uint64_t loaded, std::uint64_t total) {
  if (state_ != State::Loading) return;
  loaded_ = loaded;
  total_ = total;
  auto listeners = progressListeners_;
  for (auto& l : listeners) l(loaded, total);
}

void StreamedSound::deliverComplete() {
  if (state_ != State::Loading) return;
  state_ = State::Complete;
  endDeadline();
  if (total_ < loaded_) total_ = loaded_;
  auto listeners = completeListeners_;
  for (auto& l : listeners) l();
}

void StreamedSound::deliverError(const std::string& why) {
  if (state_ != State::Loading) return;
  state_ = State::Failed;
  endDeadline();
  if (handle_) handle_->cancel();  // nothing more to load
  auto listeners = errorListeners_;
  for (auto& l : listeners) l(why);
}

}  // namespace plat
