/*
 * Queues decoding jobs for worker threads, which take them in arrival order under one mutex and
 * run them unlocked, so several can decode at once. An asset job reads the bytes, then decodes
 * them into a shared buffer. Shutdown lets running jobs finish and abandons the queued ones.
 */
#include "platform/asset_decoder.h"

#include <iostream>
#include <span>

#include "platform/decoder.h"

namespace plat {

AssetDecoder::AssetDecoder(unsigned threads) {
  for (unsigned i = 0; i < threads; ++i) workers_.emplace_back([this] { work(); });
}

AssetDecoder::~AssetDecoder() {
  {
    // Without the lock, a worker between testing its condition and falling asleep could miss the
    // notification, and the join would hang.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& t : workers_) t.join();
  // Jobs never started still complete their buffers, so nobody waits on them.
  for (auto& job : jobs_) job.abandoned();
}

void AssetDecoder::decode(const AssetSource& source, std::string name, std::shared_ptr<PcmBuffer> out) {
  // `out` is copied, not moved, because the abandoned callback needs it too.
  auto work = [&source, name = std::move(name), out] { decodeAsset(source, name, out); };
  run(std::move(work), [out] { out->markFailed(); });
}

void AssetDecoder::run(std::function<void()> work, std::function<void()> abandoned) {
  if (workers_.empty()) return work();
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back({std::move(work), std::move(abandoned)});
  }
  wake_.notify_one();
}

void PendingDecode::start() {
  if (started_) return;
  // The call below moves `out_` away, so a second pass would hand over a null buffer.
  started_ = true;
  decoder_.decode(source_, std::move(name_), std::move(out_));
}

void AssetDecoder::decodeAsset(const AssetSource& source, const std::string& name,
                               const std::shared_ptr<PcmBuffer>& out) {
  const auto bytes = source.read(name);
  if (!bytes) {
    std::cerr << "velzora: sound asset '" << name << "' could not be read; it stays silent\n";
    out->markComplete();
    return;
  }
  std::string error;
  if (!decodeAll(*bytes, out, error))
    std::cerr << "velzora: sound asset '" << name << "' is damaged (" << error << ")\n";
}

void AssetDecoder::work() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
      // Tested before the queue: with three jobs waiting at shutdown, none is taken and the
      // destructor abandons all three.
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    job.work();
  }
}

}  // namespace plat
