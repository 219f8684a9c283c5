#include "platform/asset_source.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "platform/regular_file.h"

namespace plat {

bool isValidAssetName(const std::string& name) {
  return !name.empty() && name.size() <= 128 && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

namespace {

constexpr const char* kExtensions[] = {".mp3", ".wav"};
// The longest sound the app ships is a few MB; anything far bigger is not one.
constexpr std::size_t kMaxAssetBytes = std::size_t(256) << 20;

}  // namespace

// Only regular files are opened: a FIFO or a device in the asset folder
// would block the read for good.
std::optional<std::vector<std::uint8_t>> DirectoryAssetSource::read(const std::string& name) const {
  if (!isValidAssetName(name)) return std::nullopt;
  for (const char* ext : kExtensions) {
    const std::filesystem::path path = directory_ + "/" + name + ext;
    FileRead file = readRegularFile(path, kMaxAssetBytes);
    if (file.bytes) return std::move(file.bytes);
    if (!file.missing) {
      std::cerr << "velzora: cannot read the sound asset " << path << " (" << file.why << ")\n";
      return std::nullopt;
    }
  }
  return std::nullopt;
}

bool DirectoryAssetSource::has(const std::string& name) const {
  if (!isValidAssetName(name)) return false;
  for (const char* ext : kExtensions) {
    const std::filesystem::path path = directory_ + "/" + name + ext;
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) return true;
  }
  return false;
}

std::optional<std::vector<std::uint8_t>> MemoryAssetSource::read(const std::string& name) const {
  auto it = assets_.find(name);
  if (it == assets_.end()) return std::nullopt;
  return it->second;
}

}  // namespace plat
