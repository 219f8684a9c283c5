#pragma once
// Where the embedded sound assets come from: files in the asset directory
// (`<name>.mp3`, else `<name>.wav`), or memory in tests. Asset names are the
// app's fixed identifiers; anything that could leave the directory is refused.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace plat {

// Any thread: decoding reads the bytes on its own threads.
class AssetSource {
 public:
  virtual ~AssetSource() = default;
  virtual std::optional<std::vector<std::uint8_t>> read(const std::string& name) const = 0;
  // Whether the asset is there, without reading it (cheap, never blocks).
  virtual bool has(const std::string& name) const { return read(name).has_value(); }
};

bool isValidAssetName(const std::string& name);

class DirectoryAssetSource final : public AssetSource {
 public:
  explicit DirectoryAssetSource(std::string directory) : directory_(std::move(directory)) {}
  std::optional<std::vector<std::uint8_t>> read(const std::string& name) const override;
  bool has(const std::string& name) const override;

 private:
  std::string directory_;
};

class MemoryAssetSource final : public AssetSource {
 public:
  void add(std::string name, std::vector<std::uint8_t> bytes) { assets_[std::move(name)] = std::move(bytes); }
  std::optional<std::vector<std::uint8_t>> read(const std::string& name) const override;
  bool has(const std::string& name) const override { return assets_.count(name) != 0; }

 private:
  std::map<std::string, std::vector<std::uint8_t>> assets_;
};

}  // namespace plat
