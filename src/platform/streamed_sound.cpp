#include "platform/streamed_sound.h"

#include <mutex>

#include "platform/decoder.h"

namespace plat {

// Decodes on whatever thread the loader calls from, then posts the event.
// Events hold a weak reference: a dropped or closed sound hears nothing.
struct StreamedSound::Shared final : LoadSink {
  EventLoop& loop;
  std::weak_ptr<StreamedSound> owner;
  std::shared_ptr<PcmBuffer> pcm;
  std::unique_ptr<Decoder> decoder;
  std::mutex mutex;  // the loader and close() may meet here
  bool done = false;
  std::uint64_t received_ = 0;

  Shared(EventLoop& l, std::shared_ptr<PcmBuffer> p) : loop(l), pcm(std::move(p)), decoder(makeDecoder(pcm)) {}

  template <class F>
  void postToOwner(F&& f) {
    loop.post([weak = owner, f = std::forward<F>(f)]() mutable {
      if (auto self = weak.lock()) f(*self);
    });
  }

  void fail(const std::string& why) {
    done = true;
    pcm->markFailed();
    postToOwner([why](StreamedSound& s) { s.deliverError(why); });
  }

  void opened() override {
    std::lock_guard lock(mutex);
    if (done) return;
    postToOwner([](StreamedSound& s) { s.deliverOpen(); });
  }

  void received(std::span<const std::uint8_t> bytes, std::uint64_t total) override {
    std::lock_guard lock(mutex);
    if (done) return;
    received_ += bytes.size();
    if (!decoder->feed(bytes)) return fail("corrupt audio: " + decoder->error());
    postToOwner([loaded = received_, total](StreamedSound& s) { s.deliverProgress(loaded, total); });
  }

  void completed() override {
    std::lock_guard lock(mutex);
    if (done) return;
    if (!decoder->finish()) return fail("corrupt audio: " + decoder->error());
    done = true;
    pcm->markComplete();
    postToOwner([](StreamedSound& s) { s.deliverComplete(); });
  }

  void failed(const std::string& why) override {
    std::lock_guard lock(mutex);
    if (done) return;
    fail(why);
  }

  void closeNow() {
    std::lock_guard lock(mutex);
    if (done) return;
    done = true;
    pcm->markFailed();
  }
};

std::shared_ptr<StreamedSound> StreamedSound::create(EventLoop& loop, Mixer& mixer, StreamLoader& loader,
                                                     std::string url) {
  auto pcm = std::make_shared<PcmBuffer>();
  std::shared_ptr<StreamedSound> sound(new StreamedSound(mixer, pcm, std::move(url)));
  sound->shared_ = std::make_shared<Shared>(loop, pcm);
  sound->shared_->owner = sound;
  sound->handle_ = loader.start(sound->url_, sound->shared_);
  return sound;
}

StreamedSound::StreamedSound(Mixer& mixer, std::shared_ptr<PcmBuffer> pcm, std::string url)
    : PcmSound(mixer, pcm, Reads::SoFar), url_(std::move(url)), buffer_(std::move(pcm)) {}

// A dropped sound stops loading; a channel still playing it ends where the
// loaded frames end instead of waiting for bytes that will not come.
StreamedSound::~StreamedSound() {
  if (handle_) handle_->cancel();
  shared_->closeNow();
}

void StreamedSound::close() {
  if (state_ != State::Loading) return;
  state_ = State::Closed;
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
  if (total_ < loaded_) total_ = loaded_;
  auto listeners = completeListeners_;
  for (auto& l : listeners) l();
}

void StreamedSound::deliverError(const std::string& why) {
  if (state_ != State::Loading) return;
  state_ = State::Failed;
  if (handle_) handle_->cancel();  // nothing more to load
  auto listeners = errorListeners_;
  for (auto& l : listeners) l(why);
}

}  // namespace plat
