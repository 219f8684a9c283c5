#include "platform/asset_source.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace plat {

bool isValidAssetName(const std::string& name) {
  return !name.empty() && name.size() <= 128 && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

std::optional<std::vector<std::uint8_t>> DirectoryAssetSource::read(const std::string& name) const {
  if (!isValidAssetName(name)) return std::nullopt;
  for (const char* ext : {".mp3", ".wav"}) {
    std::ifstream in(directory_ + "/" + name + ext, std::ios::binary);
    if (!in) continue;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> MemoryAssetSource::read(const std::string& name) const {
  auto it = assets_.find(name);
  if (it == assets_.end()) return std::nullopt;
  return it->second;
}

}  // namespace plat
