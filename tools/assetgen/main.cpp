// Synthesizes the app's sound assets at build time:
//   velzora_assetgen [-j N] <asset dir> <webroot dir>
// It works on N threads; without -j, on as many as the build's
// CMAKE_BUILD_PARALLEL_LEVEL, else on every hardware thread.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "asset_writer.h"
#include "catalog.h"

namespace {

// A positive count, else 0.
unsigned parseCount(const char* text) {
  if (!text || !*text) return 0;
  char* end = nullptr;
  const long n = std::strtol(text, &end, 10);
  return *end == '\0' && n > 0 && n <= 1024 ? unsigned(n) : 0;
}

unsigned defaultThreads() {
  if (const unsigned fromBuild = parseCount(std::getenv("CMAKE_BUILD_PARALLEL_LEVEL"))) return fromBuild;
  return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> dirs;
  unsigned threads = 0;
  bool usable = true;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("-j", 0) == 0) {
      threads = parseCount(arg.size() > 2 ? arg.c_str() + 2 : (i + 1 < argc ? argv[++i] : nullptr));
      usable = usable && threads > 0;
    } else {
      dirs.push_back(arg);
    }
  }
  if (!usable || dirs.size() != 2) {
    std::fprintf(stderr, "usage: %s [-j threads] <asset dir> <webroot dir>\n", argv[0]);
    return 2;
  }
  try {
    const auto started = std::chrono::steady_clock::now();
    const auto summary =
        assetgen::writeAssets(assetgen::allAssets(), dirs[0], dirs[1], threads ? threads : defaultThreads());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("assetgen: %zu assets, %ju bytes embedded, %ju bytes served, %.2f s on %u threads\n", summary.assets,
                summary.bytes, summary.servedBytes, seconds, summary.threads);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "assetgen: %s\n", e.what());
    return 1;
  }
}
