/*
 * Stores decoded sound in page-mapped chunks of 32768 frames and lets one writer extend it while
 * others read. Both append overloads loop over reserve() and publish(): the first finds or maps
 * the space and puts its chunk in the table, the second makes the frames visible. read(),
 * appendTo() and mixInto() go through forEachStretch(), which loads the count before the table.
 * The mutex and condition variable serve only waitForFrames(). markComplete() or markFailed() must
 * come after the last append, since they unmap unused chunks and end the waits.
 */
#include "platform/pcm_buffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

#include "platform/audio_format.h"
#include "platform/sample_mix.h"

namespace plat {

PcmBuffer::PcmBuffer(const std::vector<float>& interleaved, bool complete) {
  append(interleaved.data(), interleaved.size() / kChannels);
  if (complete) markComplete();
}

namespace {
std::atomic<std::size_t> allBuffersBytes{0};
}

// Takes back exactly what publish() added over the buffer's life; relaxed order is enough because
// the total is only a figure and guards no other data.
PcmBuffer::~PcmBuffer() { allBuffersBytes.fetch_sub(bytes(), std::memory_order_relaxed); }

std::size_t PcmBuffer::bytesHeld() { return allBuffersBytes.load(std::memory_order_relaxed); }

int PcmBuffer::channels() const {
  const int n = channels_.load(std::memory_order_acquire);
  return n == 0 ? kChannels : n;
}

// Fresh pages take no memory until decoding writes them. Of a run of pages
// made at once, the first `filled` bytes come in 2 MiB pages where the
// system has them: made and let go as one page each, not 512.
PcmBuffer::Mapping PcmBuffer::mapPages(std::size_t samples, std::size_t filled) {
  constexpr std::size_t kHugePage = std::size_t(2) << 20;
  const std::size_t bytes = samples * sizeof(std::int16_t);
  const bool huge = filled >= kHugePage;
  const std::size_t slack = huge ? kHugePage : 0;  // room to start on a 2 MiB boundary
  void* pages = ::mmap(nullptr, bytes + slack, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pages == MAP_FAILED) throw std::bad_alloc();
  auto* start = static_cast<char*>(pages);
  if (huge) {
    // Rounds the start up to a 2 MiB boundary; the spare 2 MiB is then cut off as a head before it
    // and a tail behind the wanted bytes. If the start is 0.5 MiB past a boundary, 1.5 MiB goes in
    // front and 0.5 MiB behind.
    auto* aligned = reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(start) + slack - 1) & ~(slack - 1));
    if (aligned > start) ::munmap(start, std::size_t(aligned - start));
    if (aligned < start + slack) ::munmap(aligned + bytes, std::size_t(start + slack - aligned));
    start = aligned;
#ifdef MADV_HUGEPAGE
    ::madvise(start, filled / kHugePage * kHugePage, MADV_HUGEPAGE);
#endif
  }
  return Mapping(reinterpret_cast<std::int16_t*>(start), Unmap{bytes});
}

void PcmBuffer::Unmap::operator()(std::int16_t* samples) const noexcept { ::munmap(samples, bytes); }

void PcmBuffer::expect(std::size_t frames, int channels) {
  if (channels != 1 && channels != 2) return;
  if (channels_.load(std::memory_order_relaxed) == 0) channels_.store(channels, std::memory_order_release);
  const std::size_t ch = std::size_t(channels_.load(std::memory_order_relaxed));
  const std::size_t made = chunks_.size() * kChunkFrames;
  if (frames <= made) return;
  // Rounds up to whole chunks: 1,000,000 stereo frames in an empty buffer need 31 chunks,
  // 4,063,232 bytes of address space, while `bytes` below is the 4,000,000 those frames will fill,
  // enough for one 2 MiB page.
  const std::size_t more = (frames - made + kChunkFrames - 1) / kChunkFrames;
  const std::size_t bytes = (frames - made) * ch * sizeof(std::int16_t);
  mappings_.push_back(mapPages(more * kChunkFrames * ch, bytes));
  std::int16_t* const run = mappings_.back().get();
  for (std::size_t i = 0; i < more; ++i) chunks_.push_back(run + i * kChunkFrames * ch);
#ifdef MADV_POPULATE_WRITE
  // Only the pages the frames told of; where the system cannot, they fault
  // in as they are written.
  const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE));
  ::madvise(run, (bytes + page - 1) / page * page, MADV_POPULATE_WRITE);
#endif
}

// Whole chunks past the last frame written, as a stream or file that ended
// short of its expected length leaves them; no reader ever saw them.
void PcmBuffer::releaseUnusedChunks() {
  const std::size_t used = (written_ + kChunkFrames - 1) / kChunkFrames;
  while (chunks_.size() > used) {
    // Chunks go from the back, so the one dropped lies at the end of the last mapping. A mapping
    // down to one chunk is dropped whole; a longer one loses its tail, and its deleter's size
    // shrinks with it so that the same pages are not unmapped twice.
    Mapping& last = mappings_.back();
    const std::size_t chunkBytes = kChunkFrames * std::size_t(channels()) * sizeof(std::int16_t);
    chunks_.pop_back();
    if (last.get_deleter().bytes == chunkBytes) {
      mappings_.pop_back();
    } else {
      last.get_deleter().bytes -= chunkBytes;
      ::munmap(last.get() + last.get_deleter().bytes / sizeof(std::int16_t), chunkBytes);
    }
  }
}

std::int16_t* PcmBuffer::reserve(std::size_t& room) {
  const std::size_t ch = std::size_t(channels_.load(std::memory_order_relaxed));
  const std::size_t at = written_ % kChunkFrames;
  const std::size_t chunk = written_ / kChunkFrames;
  if (at == 0) {  // the chunk's first frames: readers are shown it now
    if (chunk == chunks_.size()) {
      mappings_.push_back(mapPages(kChunkFrames * ch));
      chunks_.push_back(mappings_.back().get());
    }
    const Table* current = table_.load(std::memory_order_relaxed);
    if (!current || current->capacity <= chunk) {
      // Room for twice the chunks: chunk 16 outgrows the first 16 slots and brings a table of 34.
      // Only the slots below `chunk` hold anything to copy.
      auto grown = std::make_unique<Table>(std::max<std::size_t>(16, 2 * (chunk + 1)));
      if (current) std::copy_n(current->slots.get(), chunk, grown->slots.get());
      // Filled before the release store, so a reader that gets the new table finds the slot in it.
      grown->slots[chunk] = chunks_[chunk];
      table_.store(grown.get(), std::memory_order_release);
      tables_.push_back(std::move(grown));
    } else {
      // A slot past the published frames: no reader looks at it yet.
      current->slots[chunk] = chunks_[chunk];
    }
  }
  room = kChunkFrames - at;
  return chunks_[chunk] + at * ch;
}

void PcmBuffer::publish(std::size_t frames) {
  written_ += frames;
  // Must follow the sample writes and the table store, as readers trust every frame below this
  // count to be in place.
  frames_.store(written_, std::memory_order_release);
  allBuffersBytes.fetch_add(frames * std::size_t(channels()) * sizeof(std::int16_t), std::memory_order_relaxed);
}

void PcmBuffer::append(const std::int16_t* interleaved, std::size_t frames, int channels) {
  if (frames == 0 || (channels != 1 && channels != 2)) return;
  if (channels_.load(std::memory_order_relaxed) == 0) channels_.store(channels, std::memory_order_release);
  const int ch = channels_.load(std::memory_order_relaxed);
  while (frames > 0) {
    std::size_t room = 0;
    std::int16_t* to = reserve(room);
    const std::size_t n = std::min(frames, room);
    if (ch == channels) {
      std::memcpy(to, interleaved, n * std::size_t(ch) * sizeof(std::int16_t));
    } else if (ch == 2) {  // mono into stereo
      for (std::size_t i = 0; i < n; ++i) to[2 * i] = to[2 * i + 1] = interleaved[i];
    } else {  // stereo into mono
      // The sum is taken as int, so two full-scale samples cannot overflow 16 bits; halving brings
      // it back in range.
      for (std::size_t i = 0; i < n; ++i) to[i] = std::int16_t((interleaved[2 * i] + interleaved[2 * i + 1]) / 2);
    }
    publish(n);
    interleaved += n * std::size_t(channels);
    frames -= n;
  }
  notifyGrown();
}

// The empty lock closes a gap: a waiter that has tested the old count but not yet gone to sleep
// holds the mutex, so passing through it puts the notify after the sleep begins.
void PcmBuffer::notifyGrown() {
  { std::lock_guard lock(waitMutex_); }
  grew_.notify_all();
}

void PcmBuffer::append(const float* interleaved, std::size_t frames, int channels) {
  if (frames == 0 || (channels != 1 && channels != 2)) return;
  if (channels_.load(std::memory_order_relaxed) == 0) channels_.store(channels, std::memory_order_release);
  if (channels_.load(std::memory_order_relaxed) != channels) {
    // Another channel count than the first frames': through 16 bits and the
    // int path's doubling or mix-down.
    std::int16_t converted[4096];
    const std::size_t step = sizeof converted / sizeof converted[0] / 2;
    while (frames > 0) {
      const std::size_t n = std::min(frames, step);
      const std::size_t samples = n * std::size_t(channels);
      toSamples16(converted, interleaved, samples);
      append(converted, n, channels);
      interleaved += samples;
      frames -= n;
    }
    return;
  }
  // The usual case: straight into the chunks.
  while (frames > 0) {
    std::size_t room = 0;
    std::int16_t* to = reserve(room);
    const std::size_t n = std::min(frames, room);
    toSamples16(to, interleaved, n * std::size_t(channels));
    publish(n);
    interleaved += n * std::size_t(channels);
    frames -= n;
  }
  notifyGrown();
}

void PcmBuffer::markComplete() {
  releaseUnusedChunks();
  {
    std::lock_guard lock(waitMutex_);
    complete_.store(true, std::memory_order_release);
  }
  grew_.notify_all();
}

void PcmBuffer::markFailed() {
  releaseUnusedChunks();
  {
    std::lock_guard lock(waitMutex_);
    // Set before complete_, so whoever sees the buffer complete can already tell that it failed.
    failed_.store(true, std::memory_order_release);
    complete_.store(true, std::memory_order_release);
  }
  grew_.notify_all();
}

void PcmBuffer::waitForFrames(std::size_t frames) const {
  std::unique_lock lock(waitMutex_);
  grew_.wait(lock, [&] { return complete() || this->frames() >= frames; });
}

template <class Run>
std::size_t PcmBuffer::forEachStretch(std::size_t first, std::size_t frames, Run&& run) const {
  // Count first, then table: the table read after it covers at least that many frames. The other
  // order could pair an old table with a count beyond its slots.
  const std::size_t published = frames_.load(std::memory_order_acquire);
  if (first >= published) return 0;
  const Table* table = table_.load(std::memory_order_acquire);
  const std::size_t ch = std::size_t(channels_.load(std::memory_order_acquire));
  const std::size_t total = std::min(frames, published - first);
  for (std::size_t done = 0; done < total;) {
    const std::size_t at = (first + done) % kChunkFrames;
    // From frame 32,000, a request for 2,000 with enough published runs as 768 frames, then 1,232
    // from the start of the next chunk.
    const std::size_t n = std::min(total - done, kChunkFrames - at);
    run(table->slots[(first + done) / kChunkFrames] + at * ch, n, done, ch == 1);
    done += n;
  }
  return total;
}

std::size_t PcmBuffer::read(std::size_t first, std::size_t frames, float* out) const {
  return forEachStretch(first, frames, [&](const std::int16_t* s, std::size_t n, std::size_t done, bool mono) {
    toFloatStereo(out + done * kChannels, s, n, mono);
  });
}

std::size_t PcmBuffer::appendTo(std::vector<float>& out, std::size_t first, std::size_t frames) const {
  const std::size_t published = this->frames();
  if (first >= published) return 0;
  const std::size_t size = out.size();
  // The writer may publish more before read() looks, but the count never falls, so read() fills
  // exactly the room made here.
  out.resize(size + std::min(frames, published - first) * kChannels);
  return read(first, std::min(frames, published - first), out.data() + size);
}

std::size_t PcmBuffer::mixInto(float* out, std::size_t first, std::size_t frames, float gainL, float gainR) const {
  return forEachStretch(first, frames, [&](const std::int16_t* s, std::size_t n, std::size_t done, bool mono) {
    mixSamples(out + done * kChannels, s, n, mono, gainL, gainR);
  });
}

}  // namespace plat
