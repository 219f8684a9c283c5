#pragma once
// Finds the information record a selected clip shows.

#include <string_view>

#include "styles/clip_info_records.h"

namespace velzora::styles {

// The record that a clip id shows; null for an id without one (the Soleá
// compás clips, the longer takes that only a dance holds, "vacio", "").
const ClipInfoRecord* findClipInfo(std::string_view clipId);

// The record of that key; null if there is none.
const ClipInfoRecord* findClipInfoRecord(std::string_view key);

}  // namespace velzora::styles
