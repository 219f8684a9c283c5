#pragma once
// Stand-in assets for tests that must tell which asset a sound came from:
// every name is a steady tone of level kToneLevel whose length tells the
// name (100 ms plus 10 ms for each name read before it).

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/asset_source.h"
#include "platform/sound.h"
#include "platform/wav_codec.h"

namespace velzora::testing {

inline constexpr float kToneLevel = 0.1f;

class NamedToneAssets final : public plat::AssetSource {
 public:
  std::optional<std::vector<std::uint8_t>> read(const std::string& name) const override {
    auto [it, added] = index_.try_emplace(name, int(index_.size()));
    const std::size_t frames = 4410 + 441 * std::size_t(it->second);
    return plat::encodeWav(std::vector<float>(frames * 2, kToneLevel));
  }

  // The asset a sound was made from, empty when none matches.
  std::string nameOf(const plat::Sound& sound) const {
    const int index = int(std::lround((sound.lengthMs() - 100) / 10));
    for (const auto& [name, i] : index_)
      if (i == index) return name;
    return {};
  }

 private:
  mutable std::map<std::string, int> index_;
};

}  // namespace velzora::testing
