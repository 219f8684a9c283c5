#pragma once
// The stored form of a saved dance: 60 flat keys, three per slot of the
// list, each "mibaile" + the dance (01..05) + a field word + the slot
// (01..20), as in "mibaile01audioinfo01" or "mibaile05textodescriptivo20".

#include <string>
#include <string_view>

#include "dancelist/dance_list_state.h"
#include "services/numbered_name.h"

namespace velzora {

inline constexpr int kSavedDances = 5;

inline constexpr std::string_view kClipField = "audioinfo";
inline constexpr std::string_view kPlaysField = "repetiraudio";
inline constexpr std::string_view kLabelField = "textodescriptivo";

inline std::string savedDanceKey(int dance, std::string_view field, int slot) {
  return numberedName("mibaile", dance) + numberedName(field, slot);
}

}  // namespace velzora
