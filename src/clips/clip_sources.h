#pragma once
// Which take plays a clip: by clip id, tempo level and guitar setting, the
// catalogue row of the take and its hand-over time. Ids are matched whole
// against the known clips only, so no other text ever names a file.

#include <optional>
#include <string>
#include <string_view>

#include "clips/clip_catalogue_table.h"
#include "clips/clip_tables.h"

namespace velzora::clips {

struct ClipSource {
  const CatalogueRow* row;  // the take's file and embedded twin
  int ms;                   // hand-over time of the form that plays
};

// `tempo` 1..3, `guitar` 1 with guitar, 0 without; `streamed` picks the time
// of the streamed file over that of the embedded twin. None for "vacio" or
// any text that is not a clip id.
std::optional<ClipSource> findClipSource(std::string_view id, int tempo, int guitar, bool streamed);

// The catalogue row of a field name, if there is one.
const CatalogueRow* findCatalogueRow(std::string_view field);

// The fold that turns `plays` plays of `id` into one longer take, if any.
const FoldRule* findFoldRule(std::string_view id, int plays);

// The address of MP3/<file>.mp3 on the audio host, with one slash after the
// host whether or not the setting ends in one.
std::string clipFileUrl(std::string_view audioBaseUrl, std::string_view file);

}  // namespace velzora::clips
