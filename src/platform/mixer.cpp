#include "platform/mixer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <iostream>

#include "platform/audio_format.h"
#include "platform/generated_queue.h"
#include "platform/output_limiter.h"
#include "platform/sample_mix.h"
#include "platform/spsc_ring.h"

namespace plat {

namespace {

using Clock = std::chrono::steady_clock;

std::int64_t nowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

struct Generated {
  explicit Generated(BlockHandler h, RemakeHandler r) : handler(std::move(h)), remake(std::move(r)) {}
  BlockHandler handler;
  RemakeHandler remake;
  GeneratedQueue queue;
  // The event thread's own: the block being asked for, and frames of
  // earlier blocks that did not fit in the queue yet.
  std::vector<float> block;
  std::vector<float> spill;
};

}  // namespace

struct Voice {
  // Fixed before the voice is handed to the device.
  std::shared_ptr<const PcmBuffer> pcm;
  std::shared_ptr<Generated> generated;  // the event thread lets go of it once ended
  std::size_t startFrame = 0;         // in the sound, where each pass begins
  std::int64_t startAt = -1;          // on the mixer's clock; -1: at once
  int passesLeft = 1;

  // The device's own.
  std::size_t cursor = 0;
  bool begun = false;
  std::uint64_t advancedThisRender = 0;

  // Written by the device, read by the event thread.
  std::atomic<std::uint64_t> position{0};  // frames of the sound reached
  std::atomic<std::uint64_t> played{0};    // frames rendered, all passes
  std::atomic<std::int64_t> startedAt{-1};
  // The clock frame at which the sound's frame 0 is (or would have been)
  // rendered, given how it has played so far; it moves on when a stream
  // waits for its bytes.
  std::atomic<std::int64_t> origin{INT64_MIN};
  std::atomic<std::uint64_t> lastAdvance{0};
  std::atomic<std::uint64_t> lastAdvanceEnd{0};
  std::atomic<bool> ended{false};

  // Written by the event thread, read by the device.
  std::atomic<float> gainL{1}, gainR{1};
  std::atomic<bool> stopRequested{false};

  // The event thread's own.
  VolumeTransform transform;
  std::optional<double> frozenMs;  // the position shown when it was stopped

  bool begunPlaying() const { return startedAt.load(std::memory_order_acquire) >= 0; }
  bool playing() const { return !stopRequested.load(std::memory_order_relaxed) && !ended.load(std::memory_order_acquire); }
  void setTransform(const VolumeTransform& t) {
    transform.volume = std::clamp(std::isfinite(t.volume) ? t.volume : 0.0, 0.0, 6.0);
    transform.pan = std::clamp(std::isfinite(t.pan) ? t.pan : 0.0, -1.0, 1.0);
    gainL.store(float(transform.volume * (transform.pan > 0 ? 1 - transform.pan : 1)), std::memory_order_relaxed);
    gainR.store(float(transform.volume * (transform.pan < 0 ? 1 + transform.pan : 1)), std::memory_order_relaxed);
  }
};

struct Mixer::Core {
  // Between the threads.
  SpscRing<Voice*, 1024> starting;  // event -> device
  SpscRing<Voice*, 1024> ending;    // device -> event
  std::atomic<std::uint64_t> clock{0};
  std::atomic<std::int64_t> lastRenderNs{0};
  std::atomic<bool> smoothing{false};
  std::atomic<std::uint64_t> latency{0};
  std::atomic<std::uint64_t> underruns{0};

  // The device's own: the voices it mixes, in the order they came.
  std::array<Voice*, kMaxVoices> mixing{};
  std::size_t mixingCount = 0;
  OutputLimiter limiter;

  // The event thread's own: every voice handed over and not yet given back.
  std::vector<std::shared_ptr<Voice>> live;
  std::size_t lastAhead = 0;
  bool toldFull = false;

  double positionMs(const Voice& v) const {
    if (v.frozenMs) return *v.frozenMs;
    std::uint64_t frames = v.position.load(std::memory_order_acquire);
    if (const std::uint64_t lat = latency.load(std::memory_order_relaxed); lat > 0) {
      // What was rendered lately is still in the card's buffer; once the
      // voice stops moving on, the buffer drains and the rest is heard.
      const std::uint64_t idle = clock.load(std::memory_order_acquire) - v.lastAdvanceEnd.load(std::memory_order_relaxed);
      const std::uint64_t behind =
          std::min(lat > idle ? lat - idle : 0, v.played.load(std::memory_order_relaxed));
      frames = frames > behind ? frames - behind : 0;
    }
    double ms = framesToMs(double(frames));
    const std::uint64_t last = v.lastAdvance.load(std::memory_order_relaxed);
    if (smoothing.load(std::memory_order_relaxed) && v.playing() && last > 0) {
      const double since = double(nowNs() - lastRenderNs.load(std::memory_order_relaxed)) / 1e6;
      ms += std::clamp(since, 0.0, framesToMs(double(last)));
    }
    return ms;
  }
  void stop(Voice& v) {
    if (!v.playing()) return;
    v.frozenMs = positionMs(v);
    v.stopRequested.store(true, std::memory_order_release);
  }

  std::shared_ptr<Voice> handOver(std::shared_ptr<Voice> voice) {
    if (live.size() >= kMaxVoices || !starting.push(voice.get())) {
      if (!toldFull) std::cerr << "velzora: too many sounds at once; a new one stays silent\n";
      toldFull = true;
      return nullptr;
    }
    live.push_back(voice);
    return voice;
  }

  void collectEnded() {
    Voice* v = nullptr;
    while (ending.pop(v)) {
      // An ended voice's sound goes now, even while its channel is still
      // held for its position.
      v->pcm.reset();
      v->generated.reset();
      std::erase_if(live, [v](const std::shared_ptr<Voice>& held) { return held.get() == v; });
    }
  }

  // Event thread: queue a generated voice's blocks up to `ahead` frames.
  void fill(Voice& v, std::size_t ahead) {
    const std::shared_ptr<Generated> held = v.generated;  // app code below may start or stop sounds
    if (!held) return;
    Generated& g = *held;
    int emptyInARow = 0;
    while (emptyInARow < 2 && v.playing()) {
      if (!g.spill.empty()) {
        const std::size_t took = g.queue.append(g.spill.data(), g.spill.size() / kChannels);
        g.spill.erase(g.spill.begin(), g.spill.begin() + std::ptrdiff_t(took * kChannels));
        if (!g.spill.empty()) return;  // the queue is full
      }
      if (g.queue.queued() >= ahead) return;
      g.queue.markBlock(g.queue.written());
      g.block.clear();
      g.handler(g.block);  // app code
      const std::size_t frames = g.block.size() / kChannels;
      emptyInARow = frames == 0 ? emptyInARow + 1 : 0;
      const std::size_t took = g.queue.append(g.block.data(), frames);
      g.spill.assign(g.block.begin() + std::ptrdiff_t(took * kChannels),
                     g.block.begin() + std::ptrdiff_t(frames * kChannels));
    }
  }

  void remake(Voice& v) {
    const std::shared_ptr<Generated> held = v.generated;
    if (!held || !v.playing()) return;
    Generated& g = *held;
    const std::uint64_t written = g.queue.written();
    std::uint64_t cut = 0;
    const std::size_t dropped = g.queue.remakeFrom(cut);
    if (dropped == 0) return;
    g.spill.resize(cut > written ? std::size_t(cut - written) * kChannels : 0);
    if (g.remake) g.remake(dropped);
    fill(v, lastAhead);
  }
};

namespace {

class MixerChannel final : public Channel {
 public:
  MixerChannel(std::shared_ptr<Mixer::Core> core, std::shared_ptr<Voice> voice)
      : core_(std::move(core)), voice_(std::move(voice)) {}

  double positionMs() const override { return core_->positionMs(*voice_); }
  void stop() override { core_->stop(*voice_); }
  bool playing() const override { return voice_->playing(); }
  VolumeTransform volumeTransform() const override { return voice_->transform; }
  void setVolumeTransform(const VolumeTransform& transform) override { voice_->setTransform(transform); }
  std::optional<std::uint64_t> startedAtFrame() const override {
    const std::int64_t at = voice_->startedAt.load(std::memory_order_acquire);
    if (at < 0) return std::nullopt;
    return std::uint64_t(at);
  }
  void remakeAhead() override { core_->remake(*voice_); }
  std::optional<std::uint64_t> clockFrameOf(std::uint64_t soundFrame) const override {
    const Voice& v = *voice_;
    // Once decoded that far, a sound plays there without waiting.
    if (!v.pcm || !v.playing() || v.passesLeft > 1 || soundFrame < v.startFrame || v.pcm->frames() <= soundFrame)
      return std::nullopt;
    if (!v.begunPlaying()) {
      // Waiting for its frame: known unless the clock is already past it.
      if (v.startAt < 0 || std::uint64_t(v.startAt) < core_->clock.load(std::memory_order_acquire))
        return std::nullopt;
      return std::uint64_t(v.startAt) + (soundFrame - v.startFrame);
    }
    const std::int64_t origin = v.origin.load(std::memory_order_relaxed);
    if (origin == INT64_MIN || origin + std::int64_t(soundFrame) < 0) return std::nullopt;
    return std::uint64_t(origin + std::int64_t(soundFrame));
  }

 private:
  std::shared_ptr<Mixer::Core> core_;
  std::shared_ptr<Voice> voice_;
};

}  // namespace

Mixer::Mixer(std::size_t maxRenderFrames)
    : core_(std::make_shared<Core>()), maxChunk_(std::max<std::size_t>(maxRenderFrames, 64)) {
  core_->live.reserve(64);
}

Mixer::~Mixer() = default;

std::shared_ptr<Channel> Mixer::playPcm(std::shared_ptr<const PcmBuffer> pcm, double startMs, int loops,
                                        VolumeTransform transform, std::optional<std::uint64_t> atFrame) {
  if (!pcm) return makeIdleChannel();
  collectEnded();
  auto voice = std::make_shared<Voice>();
  voice->pcm = std::move(pcm);
  voice->startFrame = std::size_t(std::floor(msToFrames(std::isfinite(startMs) ? std::max(0.0, startMs) : 0.0)));
  voice->cursor = voice->startFrame;
  voice->position.store(voice->startFrame, std::memory_order_relaxed);
  voice->passesLeft = std::max(1, loops);
  if (atFrame) voice->startAt = std::int64_t(std::min<std::uint64_t>(*atFrame, INT64_MAX));
  voice->setTransform(transform);
  auto held = core_->handOver(std::move(voice));
  if (!held) return makeIdleChannel();
  return std::make_shared<MixerChannel>(core_, std::move(held));
}

std::shared_ptr<Channel> Mixer::playGenerated(BlockHandler handler, VolumeTransform transform,
                                              RemakeHandler remake) {
  collectEnded();
  auto voice = std::make_shared<Voice>();
  voice->generated = std::make_shared<Generated>(std::move(handler), std::move(remake));
  voice->setTransform(transform);
  auto held = core_->handOver(std::move(voice));
  if (!held) return makeIdleChannel();
  return std::make_shared<MixerChannel>(core_, std::move(held));
}

void Mixer::stopAll() {
  for (auto& v : core_->live) core_->stop(*v);
}

void Mixer::setPositionSmoothing(bool on) { core_->smoothing.store(on, std::memory_order_relaxed); }
void Mixer::setOutputLatencyFrames(std::uint64_t frames) { core_->latency.store(frames, std::memory_order_relaxed); }
std::uint64_t Mixer::outputLatencyFrames() const { return core_->latency.load(std::memory_order_relaxed); }
std::uint64_t Mixer::clockFrames() const { return core_->clock.load(std::memory_order_acquire); }
std::uint64_t Mixer::underruns() const { return core_->underruns.load(std::memory_order_relaxed); }

std::size_t Mixer::playingVoices() const {
  return std::size_t(std::count_if(core_->live.begin(), core_->live.end(), [](auto& v) { return v->playing(); }));
}

void Mixer::collectEnded() { core_->collectEnded(); }

void Mixer::pump(std::size_t framesAhead) {
  collectEnded();
  core_->lastAhead = framesAhead;
  // Copied: a handler may start or stop sounds.
  std::vector<std::shared_ptr<Voice>> generated;
  for (auto& v : core_->live)
    if (v->generated && v->playing()) generated.push_back(v);
  for (auto& v : generated) core_->fill(*v, framesAhead);
}

void Mixer::render(float* out, std::size_t frames) {
  Core& c = *core_;
  // New voices join at the end, in the order they were started; when the
  // array is full they wait in the ring.
  while (c.mixingCount < kMaxVoices) {
    Voice* v = nullptr;
    if (!c.starting.pop(v)) break;
    c.mixing[c.mixingCount++] = v;
  }
  for (std::size_t i = 0; i < c.mixingCount; ++i) c.mixing[i]->advancedThisRender = 0;
  while (frames > 0) {
    const std::size_t n = std::min(frames, maxChunk_);
    renderChunk(out, n);
    out += n * kChannels;
    frames -= n;
  }
  // Ended voices go back to the event thread, the others keep their order.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < c.mixingCount; ++i) {
    Voice* v = c.mixing[i];
    v->lastAdvance.store(v->advancedThisRender, std::memory_order_relaxed);
    const bool over = v->stopRequested.load(std::memory_order_acquire) || v->ended.load(std::memory_order_relaxed);
    if (over && c.ending.push(v)) continue;
    c.mixing[kept++] = v;
  }
  c.mixingCount = kept;
  c.lastRenderNs.store(nowNs(), std::memory_order_relaxed);
}

void Mixer::renderChunk(float* out, std::size_t frames) {
  Core& c = *core_;
  std::fill(out, out + frames * kChannels, 0.0f);
  const std::uint64_t chunkStart = c.clock.load(std::memory_order_relaxed);
  for (std::size_t i = 0; i < c.mixingCount; ++i) {
    Voice& v = *c.mixing[i];
    if (v.stopRequested.load(std::memory_order_acquire) || v.ended.load(std::memory_order_relaxed)) continue;
    const float gainL = v.gainL.load(std::memory_order_relaxed);
    const float gainR = v.gainR.load(std::memory_order_relaxed);
    std::size_t offset = 0;
    if (!v.begun) {
      if (v.startAt > std::int64_t(chunkStart)) {
        if (v.startAt >= std::int64_t(chunkStart + frames)) continue;
        offset = std::size_t(v.startAt - std::int64_t(chunkStart));
      } else if (v.startAt >= 0 && v.startAt < std::int64_t(chunkStart)) {
        c.underruns.fetch_add(1, std::memory_order_relaxed);  // it came after its frame had been played
      }
      v.begun = true;
      v.origin.store(std::int64_t(chunkStart + offset) - std::int64_t(v.startFrame), std::memory_order_relaxed);
      v.startedAt.store(std::int64_t(chunkStart + offset), std::memory_order_release);
    }
    const std::size_t wanted = frames - offset;
    float* to = out + offset * kChannels;
    std::size_t done = 0;
    if (v.generated) {
      done = v.generated->queue.take(to, wanted, gainL, gainR);
      if (done < wanted && v.played.load(std::memory_order_relaxed) > 0)
        c.underruns.fetch_add(1, std::memory_order_relaxed);
      v.position.store(v.played.load(std::memory_order_relaxed) + done, std::memory_order_release);
    } else {
      while (done < wanted) {
        // Straight from the decoded chunks, mixed in place.
        const std::size_t got = v.pcm->mixInto(to + done * kChannels, v.cursor, wanted - done, gainL, gainR);
        if (got > 0) {
          v.cursor += got;
          done += got;
          continue;
        }
        if (!v.pcm->complete()) break;  // playback caught up with loading: wait here
        if (v.passesLeft > 1 && v.pcm->frames() > v.startFrame) {
          --v.passesLeft;
          v.cursor = v.startFrame;
          continue;
        }
        v.ended.store(true, std::memory_order_release);  // the position stays at the end
        break;
      }
      if (done > 0 && v.passesLeft == 1)
        v.origin.store(std::int64_t(chunkStart + offset + done) - std::int64_t(v.cursor), std::memory_order_relaxed);
      v.position.store(v.cursor, std::memory_order_release);
    }
    v.played.fetch_add(done, std::memory_order_relaxed);
    v.advancedThisRender += done;
    if (done > 0) v.lastAdvanceEnd.store(chunkStart + offset + done, std::memory_order_relaxed);
  }
  c.limiter.process(out, frames);
  c.clock.store(chunkStart + frames, std::memory_order_release);
}

}  // namespace plat
