#pragma once
// The stored form of a saved dance: 60 flat keys, three per slot of the
// list, each "mibaile" + the dance (01..05) + a field word + the slot
// (01..20), as in "mibaile01audioinfo01" or "mibaile05textodescriptivo20".

#include <cstdio>
#include <string>
#include <string_view>

namespace velzora {

inline constexpr int kSavedDances = 5;

inline constexpr std::string_view kClipField = "audioinfo";
inline constexpr std::string_view kPlaysField = "repetiraudio";
inline constexpr std::string_view kLabelField = "textodescriptivo";

inline std::string savedDanceKey(int dance, std::string_view field, int slot) {
  char dd[4], mm[4];
  std::snprintf(dd, sizeof dd, "%02d", dance);
  std::snprintf(mm, sizeof mm, "%02d", slot);
  std::string key = "mibaile";
  key += dd;
  key += field;
  key += mm;
  return key;
}

}  // namespace velzora
