/*
 * Turns a list of assets into MP3 files on disk, followed by a manifest. Worker threads take
 * assets from one shared counter, render and encode each in memory, write the results and add
 * their sizes to the summary under a mutex. The first exception stops further assets from being
 * handed out and is rethrown once the threads have joined, so the manifest is written only when no
 * worker failed.
 */
#include "asset_writer.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <fstream>
#include <iterator>
#include <mutex>
#include <numeric>
#include <stdexcept>
#include <thread>

#include "mp3_encoder.h"
#include "render.h"
#include "rng.h"

namespace assetgen {
namespace {

namespace fs = std::filesystem;

// Written beside the target and renamed over it, so a reader never sees half a file.
void writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  // The suffix is appended to the full name, so "a.mp3" goes through "a.mp3.partial" in the same
  // directory. The name is fixed for each target, so two threads must not write the same path at
  // once.
  fs::path partial = path;
  partial += ".partial";
  {
    // The inner block closes the stream before the rename.
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + partial.string());
  }
  fs::rename(partial, path);
}

void writeManifest(const std::vector<Asset>& assets, const fs::path& path) {
  std::vector<std::uint8_t> text;
  for (const Asset& a : assets) {
    const std::string line = a.name + '\t' + std::to_string(frameCount(a.recipe)) + '\t' + a.webFile + '\n';
    text.insert(text.end(), line.begin(), line.end());
  }
  // A missing manifest reads as empty text, so a first run with assets writes it.
  std::ifstream old(path, std::ios::binary);
  const std::vector<std::uint8_t> before{std::istreambuf_iterator<char>(old), std::istreambuf_iterator<char>()};
  if (before != text) writeFile(path, text);
}

// A served cut of its own takes the embedded take's seed: one recording, cut shorter.
std::vector<std::uint8_t> encoded(const Recipe& recipe, const std::string& name) {
  const std::vector<float> pcm = render(recipe, seedFrom(name));
  // The manifest states a length from frameCount without looking at the audio, so a render of
  // another length must not get through.
  if (std::int64_t(pcm.size()) != frameCount(recipe)) throw std::logic_error("wrong length for " + name);
  return encodeMp3(pcm);
}

}  // namespace

std::vector<std::uint8_t> buildAsset(const Asset& asset) { return encoded(asset.recipe, asset.name); }

std::vector<std::uint8_t> buildServedCopy(const Asset& asset) {
  return asset.served ? encoded(*asset.served, asset.name) : buildAsset(asset);
}

WriteSummary writeAssets(const std::vector<Asset>& assets, const fs::path& assetDir, const fs::path& webrootDir,
                         unsigned threads) {
  fs::create_directories(assetDir);
  fs::create_directories(webrootDir / "MP3");

  // Longest first, so the long clips do not all end up on the last thread.
  std::vector<std::size_t> order(assets.size());
  std::iota(order.begin(), order.end(), 0);
  // Only indices are sorted: the manifest keeps the caller's order.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return frameCount(assets[a].recipe) > frameCount(assets[b].recipe);
  });

  // At least one thread and no more than there are assets: 8 threads for 3 assets become 3, and 0
  // become 1.
  WriteSummary summary{assets.size(), 0, 0, std::max(1u, std::min(threads, unsigned(assets.size())))};
  std::atomic<std::size_t> next{0};
  std::mutex mutex;
  std::exception_ptr failure;
  auto work = [&] {
    // The atomic increment gives each index to one thread only.
    for (std::size_t i; (i = next++) < order.size();) {
      const Asset& asset = assets[order[i]];
      try {
        const auto bytes = buildAsset(asset);
        writeFile(assetDir / (asset.name + ".mp3"), bytes);
        std::size_t served = 0;
        if (!asset.webFile.empty()) {
          const auto copy = asset.served ? buildServedCopy(asset) : bytes;
          writeFile(webrootDir / "MP3" / (asset.webFile + ".mp3"), copy);
          served = copy.size();
        }
        std::lock_guard lock(mutex);
        summary.bytes += bytes.size();
        summary.servedBytes += served;
      } catch (...) {
        // An exception leaving a thread's function would end the program, so it is kept here for
        // the caller. Moving the counter to the end lets the other threads finish their current
        // asset and then stop.
        std::lock_guard lock(mutex);
        if (!failure) failure = std::current_exception();
        next = order.size();
      }
    }
  };
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < summary.threads; ++t) workers.emplace_back(work);
  for (auto& t : workers) t.join();
  if (failure) std::rethrow_exception(failure);

  writeManifest(assets, assetDir / "manifest.tsv");
  return summary;
}

}  // namespace assetgen
