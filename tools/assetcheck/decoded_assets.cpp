/*
 * Loads built MP3 assets as one-channel samples and spreads indexed work over threads. Neither
 * function keeps state between calls, and both report failure by throwing.
 */
#include "decoded_assets.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/decoder.h"

namespace assetcheck {

std::vector<float> decodeAsset(const std::filesystem::path& dir, const std::string& name) {
  std::ifstream in(dir / (name + ".mp3"), std::ios::binary);
  if (!in) throw std::runtime_error("no asset " + name);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  auto pcm = std::make_shared<plat::PcmBuffer>();
  std::string error;
  if (!plat::decodeAll(bytes, pcm, error)) throw std::runtime_error(name + ": " + error);
  std::vector<float> stereo(pcm->frames() * 2);
  pcm->read(0, pcm->frames(), stereo.data());
  std::vector<float> left(pcm->frames());
  // The samples are interleaved in pairs, so frame 3's left value sits at index 6.
  for (std::size_t i = 0; i < left.size(); ++i) left[i] = stereo[2 * i];
  return left;
}

void onAllCores(std::size_t count, const std::function<void(std::size_t)>& job) {
  std::atomic<std::size_t> next{0};
  std::mutex mutex;
  std::exception_ptr failure;
  auto work = [&] {
    // The atomic increment hands each index to one thread only; with a count of 3, draws of 3 or
    // more end the loops.
    for (std::size_t i; (i = next++) < count;) {
      try {
        job(i);
      } catch (...) {
        std::lock_guard lock(mutex);
        // An exception leaving a thread would end the process, so the first is kept here while the
        // remaining indices still run.
        if (!failure) failure = std::current_exception();
      }
    }
  };
  std::vector<std::thread> threads;
  // `hardware_concurrency` may return 0, which would leave no thread to work.
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  for (unsigned t = 0; t < cores; ++t) threads.emplace_back(work);
  for (auto& t : threads) t.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace assetcheck
