#pragma once
// Renders and encodes assets on `threads` threads, writes each MP3 into the asset
// directory (and its served copy into webroot/MP3), then the manifest.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "recipe.h"

namespace assetgen {

struct WriteSummary {
  std::size_t assets = 0;
  std::uintmax_t bytes = 0;        // the embedded set
  std::uintmax_t servedBytes = 0;  // the served copies under webroot/MP3
  unsigned threads = 0;
};

// The seed of each asset comes from its name, so a rebuild gives the same bytes.
std::vector<std::uint8_t> buildAsset(const Asset& asset);
// The served file's bytes: the embedded ones, or the served cut's own.
std::vector<std::uint8_t> buildServedCopy(const Asset& asset);

// The manifest is rewritten only when its text changes: the build reads it
// for the list of files the tool makes.
WriteSummary writeAssets(const std::vector<Asset>& assets, const std::filesystem::path& assetDir,
                         const std::filesystem::path& webrootDir, unsigned threads);

}  // namespace assetgen
