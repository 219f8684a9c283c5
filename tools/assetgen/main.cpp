// Synthesizes the app's sound assets at build time:
//   velzora_assetgen <asset dir> <webroot dir>
#include <chrono>
#include <cstdio>
#include <exception>

#include "asset_writer.h"
#include "catalog.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <asset dir> <webroot dir>\n", argv[0]);
    return 2;
  }
  try {
    const auto started = std::chrono::steady_clock::now();
    const auto summary = assetgen::writeAssets(assetgen::allAssets(), argv[1], argv[2]);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("assetgen: %zu assets, %ju bytes embedded, %ju bytes served, %.2f s on %u threads\n", summary.assets,
                summary.bytes, summary.servedBytes, seconds, summary.threads);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "assetgen: %s\n", e.what());
    return 1;
  }
}
