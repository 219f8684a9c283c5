#pragma once
// Decodes embedded assets on worker threads, into buffers that sounds can
// already hold and play (playback waits where decoding has not got to).
// With no threads it decodes at once in the caller, which keeps headless
// runs deterministic.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/pcm_buffer.h"

namespace plat {

class AssetDecoder {
 public:
  explicit AssetDecoder(unsigned threads);
  ~AssetDecoder();
  AssetDecoder(const AssetDecoder&) = delete;
  AssetDecoder& operator=(const AssetDecoder&) = delete;

  // A fault is said once on stderr; the buffer then ends where it broke.
  void decode(std::string name, std::vector<std::uint8_t> bytes, std::shared_ptr<PcmBuffer> out);

 private:
  struct Job {
    std::string name;
    std::vector<std::uint8_t> bytes;
    std::shared_ptr<PcmBuffer> out;
  };
  static void run(Job& job);
  void work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace plat
