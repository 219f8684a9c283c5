#pragma once
// Reads and decodes embedded assets on worker threads, into buffers that sounds can
// already hold and play (playback waits where decoding has not got to); the
// bytes of streams are decoded there too, off the download thread.
// With no threads it decodes at once in the caller, which keeps headless
// runs deterministic. An asset's decoding starts when a sound first needs
// its frames (PendingDecode), not when the sound is made.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/asset_source.h"
#include "platform/pcm_buffer.h"

namespace plat {

class AssetDecoder {
 public:
  explicit AssetDecoder(unsigned threads);
  ~AssetDecoder();
  AssetDecoder(const AssetDecoder&) = delete;
  AssetDecoder& operator=(const AssetDecoder&) = delete;

  // Reads the asset's bytes from `source` (which must outlive this) and
  // decodes them. A fault is said once on stderr; the buffer then ends
  // where it broke, or holds nothing when the asset could not be read.
  void decode(const AssetSource& source, std::string name, std::shared_ptr<PcmBuffer> out);
  // Other decoding work (a stream's bytes) on the same workers, or at once
  // with none. `abandoned` runs instead when the decoder goes first.
  void run(std::function<void()> work, std::function<void()> abandoned);

 private:
  struct Job {
    std::function<void()> work;
    std::function<void()> abandoned;
  };
  static void decodeAsset(const AssetSource& source, const std::string& name, const std::shared_ptr<PcmBuffer>& out);
  void work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

// One asset until a sound first needs its frames. Shared by every sound of
// the asset; only the first start() reads and decodes it.
class PendingDecode {
 public:
  PendingDecode(AssetDecoder& decoder, const AssetSource& source, std::string name, std::shared_ptr<PcmBuffer> out)
      : decoder_(decoder), source_(source), name_(std::move(name)), out_(std::move(out)) {}
  void start();  // event thread

 private:
  AssetDecoder& decoder_;
  const AssetSource& source_;
  std::string name_;
  std::shared_ptr<PcmBuffer> out_;
  bool started_ = false;
};

}  // namespace plat
