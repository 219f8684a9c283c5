#pragma once
// The hand-over times of a catalogue row's take, read from the clip tables,
// which hold every time once. Plain data, readable without the app (the
// asset generator includes it).

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "clips/clip_tables.h"

namespace velzora::clips {

struct HandOverTimes {
  int streamed;  // of the file under MP3/
  int embedded;  // of its embedded twin
};

namespace detail {

inline std::optional<HandOverTimes> tempoTakeTimes(std::span<const TempoClip> table, const std::array<int, 3>& bpm,
                                                   std::string_view take) {
  for (const TempoClip& clip : table) {
    if (!take.starts_with(clip.id)) continue;
    for (std::size_t level = 0; level < bpm.size(); ++level) {
      if (take.substr(clip.id.size()) != std::to_string(bpm[level])) continue;
      const int ms = clip.ms[level];
      const bool ownEmbedded = clip.id == kEmbeddedTimeException.id && int(level) + 1 == kEmbeddedTimeException.level;
      return HandOverTimes{ms, ownEmbedded ? kEmbeddedTimeException.ms : ms};
    }
  }
  return std::nullopt;
}

}  // namespace detail

// Null for a field that no clip of the tables plays.
inline std::optional<HandOverTimes> handOverOf(std::string_view field) {
  if (!field.starts_with("url")) return std::nullopt;
  std::string_view take = field.substr(3);
  for (const TempoFreeClip& clip : kTempoFreeClips)
    if (clip.id == take) return HandOverTimes{clip.ms, clip.ms};
  // A take without guitar hands over as the take with it.
  if (take.ends_with("no")) take.remove_suffix(2);
  if (auto times = detail::tempoTakeTimes(kAlegriasClips, kAlegriasBpm, take)) return times;
  return detail::tempoTakeTimes(kSoleaClips, kSoleaBpm, take);
}

}  // namespace velzora::clips
