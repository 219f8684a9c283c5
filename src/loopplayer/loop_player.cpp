#include "loopplayer/loop_player.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "loopplayer/callback_size_table.h"
#include "loopplayer/exact_steps.h"
#include "platform/audio_format.h"

namespace velzora {

namespace {

constexpr double kSpeedDelayMs = 200;
constexpr double kSilenceDelayMs = 499;
constexpr double kStartDelayMs = 500;

constexpr double kFaderY = 860;
constexpr double kTempoTextsY = 1070;

plat::TextField* addTempoText(plat::Container& stage, const char* name, double x) {
  auto field = std::make_unique<plat::TextField>(name);
  field->setX(x);
  field->setY(kTempoTextsY);
  field->setWidth(180);
  field->setHeight(34);
  field->setFontSize(24);
  field->setMouseEnabled(false);
  return &stage.addChild(std::move(field));
}

// Frames k, k + 1, ... (`count` of them) of the exact run: the source frame
// under each position, `in` holding source frames from `start` on; counted
// in whole numbers. Every position of the run, and the step, is a whole
// number of ulps of the run's binade (u = 2^(e - 53) for a base in
// [2^(e-1), 2^e)), and its difference from a whole frame below it is exact
// there, so truncating that difference takes the position's floor: the
// position in ulps shifted down by 53 - e bits.
void copyRun(float* to, const float* in, const ExactRun& run, std::int64_t start, std::int64_t k, std::int64_t count) {
  int exponent = 0;
  std::frexp(run.base, &exponent);
  const int shift = 53 - exponent;
  const auto ulps = [&](double v) { return static_cast<std::uint64_t>(std::ldexp(v, shift)); };
  const std::uint64_t step = ulps(run.d);
  // Counted from `start`, the frame at `in`.
  std::uint64_t at = ulps(run.base) + static_cast<std::uint64_t>(k) * step - (static_cast<std::uint64_t>(start) << shift);
  // A stereo frame is two floats, moved as one 8-byte word.
  static_assert(plat::kChannels * sizeof(float) == sizeof(double));
  const auto source = [&](std::uint64_t position) { return in + (position >> shift) * plat::kChannels; };
  std::int64_t j = 0;
#if defined(__SSE2__)
  // Four positions stepping on independently; two frames to a store.
  std::uint64_t a1 = at + step, a2 = at + 2 * step, a3 = at + 3 * step;
  const std::uint64_t step4 = 4 * step;
  const auto frame = [&](std::uint64_t position) {
    return _mm_load_sd(reinterpret_cast<const double*>(source(position)));
  };
  const auto pair = [&](std::uint64_t a, std::uint64_t b) {
    return _mm_loadh_pd(frame(a), reinterpret_cast<const double*>(source(b)));
  };
  for (; j + 4 <= count; j += 4) {
    _mm_storeu_pd(reinterpret_cast<double*>(to + j * plat::kChannels), pair(at, a1));
    _mm_storeu_pd(reinterpret_cast<double*>(to + (j + 2) * plat::kChannels), pair(a2, a3));
    at += step4, a1 += step4, a2 += step4, a3 += step4;
  }
#endif
  for (; j < count; ++j, at += step)
    std::memcpy(to + j * plat::kChannels, source(at), plat::kChannels * sizeof(float));
}

}  // namespace

LoopPlayer::LoopPlayer(plat::Platform& platform, AllSound& allSound) : platform_(platform), allSound_(allSound) {}

void LoopPlayer::playInto(std::shared_ptr<plat::Channel>& channel, const plat::VolumeTransform& volume) {
  channel_ = &channel;
  volume_ = &volume;
}

void LoopPlayer::setPlayerStartValues() {
  velocidadmaxima = 180;
  velocidadminima = 120;
  velocidadinicial = 140;
  velocidadactual = 140;
  loadedSamples = {};
  palo = LoopCode::None;
  velocidadactualhome = 100;
  _mp3 = platform_.audio.asset("AudioAlegrias11401");
  BYTES_PER_CALLBACK = 8192;
  _playbackSpeed = 1;
  comienzo = 0;
}

void LoopPlayer::setAccompanimentStartValues() {
  for (int n = 1; n <= 4; ++n) Acento[std::size_t(n)] = false;
  PalmasyCajon = true;
  Palmas = false;
  Cajon = false;
  Nudillos = false;
}

void LoopPlayer::followWith(const std::array<plat::Clip*, 4>& clocks) { clocks_ = clocks; }

void LoopPlayer::buildSpeedFader(std::function<bool()> knobReleased) {
  auto& stage = platform_.stage.root();
  auto fader = std::make_unique<FaderVelocidad_83>(platform_, allSound_, *this, std::move(knobReleased));
  fader->setY(kFaderY);
  fader->setVisible(false);
  fader1 = &stage.addChild(std::move(fader));
  tiempoen12texto = addTempoText(stage, "tiempoen12texto", 20);
  tiempoen8texto = addTempoText(stage, "tiempoen8texto", 230);
  tiemporeloj_txt = addTempoText(stage, "tiemporeloj_txt", 440);
  platform_.loop.addAfterEventHook([this] { remakeIfChanged(); });
}

LoopPlayer::BlockInputs LoopPlayer::current() const {
  // A ratio that is not a number is stored as one value, so it compares equal.
  const double speed = std::isnan(_playbackSpeed) ? -1 : _playbackSpeed;
  return {_mp3.get(), speed, BYTES_PER_CALLBACK};
}

void LoopPlayer::remakeIfChanged() {
  if (!generatedChannel_ || !generatedChannel_->playing() || current() == madeWith_) return;
  madeWith_ = current();
  generatedChannel_->remakeAhead();
}

void LoopPlayer::remakeBlocks(std::size_t blocks) {
  if (blocks == 0 || blocks > blockStarts_.size()) return;
  comienzo = blockStarts_[blockStarts_.size() - blocks];
  blockStarts_.resize(blockStarts_.size() - blocks);
}

void LoopPlayer::load(const RhythmChoice& choice) {
  palo = choice.code;
  velocidadmaxima = choice.maximum;
  velocidadminima = choice.minimum;
  velocidadinicial = choice.tempo;
  velocidadactual = choice.tempo;
  _mp3 = platform_.audio.asset(std::string(choice.firstLoop));
  fader1->slider->setX(choice.knobX);
}

void LoopPlayer::playAnew() {
  loadedSamples.clear();
  playy();
}

void LoopPlayer::playy() {
  auto& loop = platform_.loop;
  // Playy's own stop-alls leave every pending start standing, so that of
  // calls in quick succession the last one's sound is what stays.
  platform_.audio.stopAll();
  std::erase_if(pendingStart_, [&loop](plat::TimerId id) { return !loop.pending(id); });
  pendingStart_.push_back(loop.after(kSpeedDelayMs, [this] { calcular_newspeed(); }));
  pendingStart_.push_back(loop.after(kSilenceDelayMs, [this] { platform_.audio.stopAll(); }));
  pendingStart_.push_back(loop.after(kStartDelayMs, [this] { playy_2(); }));
}

void LoopPlayer::cancelPendingStart() {
  for (plat::TimerId id : pendingStart_) platform_.loop.cancel(id);
  pendingStart_.clear();
}

void LoopPlayer::calcular_newspeed() {
  _playbackSpeed = static_cast<double>(velocidadactualhome) / static_cast<double>(velocidadinicial);
}

void LoopPlayer::playy_2() {
  corregirbytes();
  comienzo = 0;
  blockStarts_.clear();
  madeWith_ = current();
  _dynamicSound1 = platform_.audio.generated([this](std::vector<float>& block) { compresor(block); },
                                                   [this](std::size_t blocks) { remakeBlocks(blocks); });
  _numSamples1 = _mp3 ? static_cast<std::int32_t>(std::floor(_mp3->lengthMs() * plat::kFramesPerMs)) : 0;
  auto& canal1 = *channel_;
  canal1 = _dynamicSound1->play();
  canal1->setVolumeTransform(*volume_);
  generatedChannel_ = canal1;
}

void LoopPlayer::corregirbytes() {
  BYTES_PER_CALLBACK = callbackSize(number(palo), velocidadactual, Acento);
}

void LoopPlayer::compresor(std::vector<float>& block) {
  // Enough to remake all that the mixer can hold ahead, however small the blocks.
  constexpr std::size_t kBlocksKept = 4096;
  blockStarts_.push_back(comienzo);
  if (blockStarts_.size() > kBlocksKept) blockStarts_.pop_front();
  madeWith_ = current();
  const int frames = BYTES_PER_CALLBACK;
  const double s = _playbackSpeed;
  const double n1 = _numSamples1;
  loadedSamples.clear();
  // A ratio that never moves on would copy the same frame for ever.
  if (!_mp3 || !(s > 0)) return;

  if (s == 1 && comienzo == std::floor(comienzo)) return copyAtRecordedSpeed(block);

  const double start = std::floor(comienzo);
  const auto first = static_cast<std::int64_t>(start);
  // At speed 1 or more every frame copied lies at or past the place it is
  // copied to (each step moves the whole frame on by at least one): the
  // frames are extracted straight into the block and gathered in place.
  const bool inPlace = s >= 1;
  const std::size_t before = block.size();
  const auto extracted =
      static_cast<std::int64_t>(_mp3->extract(inPlace ? block : loadedSamples, frames * s, first));
  if (extracted == 0) {
    // Only a shorter loop swapped in while playing leaves the position past
    // its end: start that loop over rather than fall silent for good.
    if (comienzo < n1) comienzo = 0;
    return;
  }

  // Frame i of the extraction is copied while 8i < 8 * extracted - 10 (the
  // last extracted frame never is) and while at most `frames` are held; the
  // position moves on by s after every frame tried, the one that stops the
  // copy included, and a pass over the loop's end wraps and ends the block.
  const std::int64_t lastCopied = extracted - 2;
  const std::int64_t mostHeld = static_cast<std::int64_t>(frames) + 1;
  // In place the block holds `extracted` frames, more than are copied.
  if (!inPlace) block.resize(before + static_cast<std::size_t>(std::max<std::int64_t>(mostHeld, 0)) * plat::kChannels);
  float* out = block.data() + before;
  const float* source = inPlace ? out : loadedSamples.data();
  double at = comienzo;
  ExactRun run = exactRunFrom(at, s);  // at += s, bit for bit, k steps on
  std::int64_t k = 0;
  std::int64_t held = 0;
  while (true) {
    const auto i = static_cast<std::int64_t>(at - start);
    if (!(i <= lastCopied && held < mostHeld)) {
      at += s;
      if (at >= n1) at -= n1;
      break;
    }
    const float* in = source + i * plat::kChannels;
    // At the recorded speed from a whole frame on, the positions are exact
    // whole numbers: the run up to the next stop is one copy.
    if (s == 1 && at == std::floor(at)) {
      const std::int64_t toWrap = std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(n1 - at)));
      const std::int64_t copied = std::min({lastCopied - i + 1, mostHeld - held, toWrap});
      std::memmove(out + held * plat::kChannels, in, static_cast<std::size_t>(copied) * plat::kChannels * sizeof(float));
      held += copied;
      at += static_cast<double>(copied);
      if (copied == toWrap) {
        at -= n1;
        break;
      }
      run = exactRunFrom(at, s);
      k = 0;
      continue;
    }
    if (k < run.steps) {
      // Frames k..last of the exact run that every test above lets through
      // (the index, the count held, no wrap after them): the tests hold for
      // a first stretch of the run, found by halving, then one plain copy.
      const auto indexAt = [&](std::int64_t j) { return static_cast<std::int64_t>(run.at(j) - start); };
      const auto passes = [&](std::int64_t j) {
        return indexAt(j) <= lastCopied && held + (j - k) < mostHeld && run.at(j + 1) < n1;
      };
      std::int64_t last = k;
      if (passes(k)) {
        // The stretch ends near where the index or the count held runs out
        // (j = run.steps - 1 is the last one with a known next sum): from
        // that guess a step or two on, or halving back where a wrap comes first.
        const auto byIndex = static_cast<std::int64_t>(static_cast<double>(lastCopied - i) / s);
        std::int64_t fails = std::clamp(std::min(k + byIndex, k + (mostHeld - held - 1)), k, run.steps - 1);
        if (passes(fails)) {
          last = fails;
          while (last + 1 < run.steps && passes(last + 1)) ++last;
        } else {
          while (fails - last > 1) {
            const std::int64_t mid = last + (fails - last) / 2;
            (passes(mid) ? last : fails) = mid;
          }
        }
        copyRun(out + held * plat::kChannels, source, run, first, k, last - k + 1);
        held += last - k + 1;
        k = last + 1;
        at = run.at(k);
        continue;
      }
    }
    std::memmove(out + held * plat::kChannels, in, plat::kChannels * sizeof(float));  // in place: maybe itself
    ++held;
    if (k < run.steps) {
      at = run.at(++k);
    } else {
      at += s;
      run = exactRunFrom(at, s);
      k = 0;
    }
    if (at >= n1) {
      at -= n1;
      break;
    }
  }
  block.resize(before + static_cast<std::size_t>(held) * plat::kChannels);
  comienzo = at;
}

// At the recorded speed from a whole frame on, the block is the extraction
// itself less its last frame, cut at the loop's end: extracted straight into
// the block, and the position moves on as the frame-by-frame way moves it.
void LoopPlayer::copyAtRecordedSpeed(std::vector<float>& block) {
  const double n1 = _numSamples1;
  const std::size_t before = block.size();
  const auto extracted = static_cast<std::int64_t>(
      _mp3->extract(block, BYTES_PER_CALLBACK * 1.0, static_cast<std::int64_t>(comienzo)));
  if (extracted == 0) {
    if (comienzo < n1) comienzo = 0;
    return;
  }
  const std::int64_t toWrap = std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(n1 - comienzo)));
  const std::int64_t copied = std::min(extracted - 1, toWrap);
  block.resize(before + static_cast<std::size_t>(copied) * plat::kChannels);
  comienzo += static_cast<double>(copied);
  if (copied > 0 && copied == toWrap) {
    comienzo -= n1;
    return;
  }
  comienzo += 1;  // the frame that stopped the copy
  if (comienzo >= n1) comienzo -= n1;
}

}  // namespace velzora
