#include "platform/mixer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

#include "platform/audio_format.h"
#include "platform/output_limiter.h"
#include "platform/sample_mix.h"

namespace plat {

struct Voice {
  bool generated = false;
  bool active = true;
  // PCM voices: the frame being played, the frame a new pass starts from.
  std::shared_ptr<const PcmBuffer> pcm;
  std::size_t cursor = 0;
  std::size_t startFrame = 0;
  int passesLeft = 1;
  // Generated voices: frames queued by the pump, read from queueRead on.
  BlockHandler handler;
  std::vector<float> queue;
  std::size_t queueRead = 0;  // in floats
  std::uint64_t heard = 0;

  VolumeTransform transform;
  float gainL = 1, gainR = 1;

  std::size_t lastAdvance = 0;    // frames the last render moved it on
  std::optional<double> frozenMs;  // the position shown when it was stopped

  std::uint64_t frames() const { return generated ? heard : cursor; }

  std::size_t queuedFrames() const { return (queue.size() - queueRead) / kChannels; }
  void setTransform(const VolumeTransform& t) {
    transform.volume = std::clamp(std::isfinite(t.volume) ? t.volume : 0.0, 0.0, 6.0);
    transform.pan = std::clamp(std::isfinite(t.pan) ? t.pan : 0.0, -1.0, 1.0);
    gainL = float(transform.volume * (transform.pan > 0 ? 1 - transform.pan : 1));
    gainR = float(transform.volume * (transform.pan < 0 ? 1 + transform.pan : 1));
  }
};

struct Mixer::Core {
  using Clock = std::chrono::steady_clock;

  mutable std::mutex mutex;
  std::vector<std::shared_ptr<Voice>> voices;
  bool smoothing = false;
  Clock::time_point lastRender{};
  std::uint64_t underruns = 0;
  OutputLimiter limiter;  // device thread only

  // Under the lock.
  double positionMs(const Voice& v) const {
    if (v.frozenMs) return *v.frozenMs;
    double ms = framesToMs(double(v.frames()));
    if (smoothing && v.active && v.lastAdvance > 0) {
      const double since = std::chrono::duration<double, std::milli>(Clock::now() - lastRender).count();
      ms += std::clamp(since, 0.0, framesToMs(double(v.lastAdvance)));
    }
    return ms;
  }
  void stop(Voice& v) {
    if (!v.active) return;
    v.frozenMs = positionMs(v);
    v.active = false;
  }
};

namespace {

class MixerChannel final : public Channel {
 public:
  MixerChannel(std::shared_ptr<Mixer::Core> core, std::shared_ptr<Voice> voice)
      : core_(std::move(core)), voice_(std::move(voice)) {}

  double positionMs() const override {
    std::lock_guard lock(core_->mutex);
    return core_->positionMs(*voice_);
  }
  void stop() override {
    std::lock_guard lock(core_->mutex);
    core_->stop(*voice_);
  }
  bool playing() const override {
    std::lock_guard lock(core_->mutex);
    return voice_->active;
  }
  VolumeTransform volumeTransform() const override {
    std::lock_guard lock(core_->mutex);
    return voice_->transform;
  }
  void setVolumeTransform(const VolumeTransform& transform) override {
    std::lock_guard lock(core_->mutex);
    voice_->setTransform(transform);
  }

 private:
  std::shared_ptr<Mixer::Core> core_;
  std::shared_ptr<Voice> voice_;
};

void accumulate(float* out, const float* in, std::size_t frames, float gainL, float gainR) {
  for (std::size_t i = 0; i < frames; ++i) {
    out[2 * i] += in[2 * i] * gainL;
    out[2 * i + 1] += in[2 * i + 1] * gainR;
  }
}

}  // namespace

Mixer::Mixer(std::size_t maxRenderFrames)
    : core_(std::make_shared<Core>()),
      maxChunk_(std::max<std::size_t>(maxRenderFrames, 64)) {
  core_->voices.reserve(64);
}

Mixer::~Mixer() = default;

std::shared_ptr<Channel> Mixer::playPcm(std::shared_ptr<const PcmBuffer> pcm, double startMs, int loops,
                                        VolumeTransform transform) {
  if (!pcm) return makeIdleChannel();
  auto voice = std::make_shared<Voice>();
  voice->pcm = std::move(pcm);
  voice->startFrame = std::size_t(std::floor(msToFrames(std::isfinite(startMs) ? std::max(0.0, startMs) : 0.0)));
  voice->cursor = voice->startFrame;
  voice->passesLeft = std::max(1, loops);
  voice->setTransform(transform);
  std::lock_guard lock(core_->mutex);
  core_->voices.push_back(voice);
  return std::make_shared<MixerChannel>(core_, voice);
}

std::shared_ptr<Channel> Mixer::playGenerated(BlockHandler handler, VolumeTransform transform) {
  auto voice = std::make_shared<Voice>();
  voice->generated = true;
  voice->handler = std::move(handler);
  voice->setTransform(transform);
  std::lock_guard lock(core_->mutex);
  core_->voices.push_back(voice);
  return std::make_shared<MixerChannel>(core_, voice);
}

void Mixer::stopAll() {
  std::lock_guard lock(core_->mutex);
  for (auto& v : core_->voices) core_->stop(*v);
}

void Mixer::setPositionSmoothing(bool on) {
  std::lock_guard lock(core_->mutex);
  core_->smoothing = on;
}

std::uint64_t Mixer::underruns() const {
  std::lock_guard lock(core_->mutex);
  return core_->underruns;
}

std::size_t Mixer::playingVoices() const {
  std::lock_guard lock(core_->mutex);
  return std::size_t(std::count_if(core_->voices.begin(), core_->voices.end(), [](auto& v) { return v->active; }));
}

void Mixer::pump(std::size_t framesAhead) {
  std::vector<std::shared_ptr<Voice>> hungry;
  std::vector<std::shared_ptr<Voice>> finished;
  {
    std::lock_guard lock(core_->mutex);
    auto& voices = core_->voices;
    for (auto it = voices.begin(); it != voices.end();) {
      if (!(*it)->active) {
        finished.push_back(std::move(*it));
        it = voices.erase(it);
        continue;
      }
      Voice& v = **it;
      if (v.generated) {
        v.queue.erase(v.queue.begin(), v.queue.begin() + std::ptrdiff_t(v.queueRead));
        v.queueRead = 0;
        if (v.queuedFrames() < framesAhead) hungry.push_back(*it);
      }
      ++it;
    }
  }
  // An ended voice's sound goes now, outside the lock, even while its
  // channel is still held for its position.
  for (auto& voice : finished) {
    voice->pcm.reset();
    voice->handler = nullptr;
  }
  finished.clear();

  std::vector<float> block;
  for (auto& voice : hungry) {
    int emptyInARow = 0;
    while (emptyInARow < 2) {
      block.clear();
      voice->handler(block);  // app code: runs without the mixer lock
      std::lock_guard lock(core_->mutex);
      if (!voice->active) break;
      const std::size_t frames = block.size() / kChannels;
      emptyInARow = frames == 0 ? emptyInARow + 1 : 0;
      voice->queue.insert(voice->queue.end(), block.begin(), block.begin() + std::ptrdiff_t(frames * kChannels));
      if (voice->queuedFrames() >= framesAhead) break;
    }
  }
}

void Mixer::render(float* out, std::size_t frames) {
  {
    std::lock_guard lock(core_->mutex);
    for (auto& v : core_->voices) v->lastAdvance = 0;
  }
  while (frames > 0) {
    const std::size_t n = std::min(frames, maxChunk_);
    renderChunk(out, n);
    out += n * kChannels;
    frames -= n;
  }
}

void Mixer::renderChunk(float* out, std::size_t frames) {
  std::fill(out, out + frames * kChannels, 0.0f);
  std::lock_guard lock(core_->mutex);
  for (auto& voicePtr : core_->voices) {
    Voice& v = *voicePtr;
    if (!v.active) continue;
    if (v.generated) {
      const std::size_t n = std::min(frames, v.queuedFrames());
      if (n < frames && v.heard > 0) ++core_->underruns;
      accumulate(out, v.queue.data() + v.queueRead, n, v.gainL, v.gainR);
      v.queueRead += n * kChannels;
      v.heard += n;
      v.lastAdvance += n;
      continue;
    }
    std::size_t done = 0;
    while (done < frames) {
      // Straight from the decoded chunks, mixed in place.
      const std::size_t got = v.pcm->mixInto(out + done * kChannels, v.cursor, frames - done, v.gainL, v.gainR);
      if (got > 0) {
        v.cursor += got;
        v.lastAdvance += got;
        done += got;
        continue;
      }
      if (!v.pcm->complete()) break;  // playback caught up with loading: wait here
      if (v.passesLeft > 1 && v.pcm->frames() > v.startFrame) {
        --v.passesLeft;
        v.cursor = v.startFrame;
        continue;
      }
      v.active = false;  // the position stays at the end
      break;
    }
  }
  core_->limiter.process(out, frames);
  core_->lastRender = Core::Clock::now();
}

}  // namespace plat
