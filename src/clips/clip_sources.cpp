/*
 * Resolves a clip id to its catalogue row and hand-over time through two hash indexes, one by clip
 * id and one by field name. The id decides whether tempo and guitar matter at all; a clip with
 * tempo levels has its field name assembled from id, bpm and an optional suffix, then looked up.
 */
#include "clips/clip_sources.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace velzora::clips {
namespace {

// Either tempoClip and bpm are set together, or tempoFreeClip alone.
struct KnownClip {
  const TempoClip* tempoClip = nullptr;  // with one take per tempo level
  const std::array<int, 3>* bpm = nullptr;
  const TempoFreeClip* tempoFreeClip = nullptr;
};

// Built on the first call and kept from then on. Keys and pointers refer to the constant tables,
// so they stay valid for the whole run.
const std::unordered_map<std::string_view, KnownClip>& knownClips() {
  static const auto clips = [] {
    std::unordered_map<std::string_view, KnownClip> index;
    for (const TempoClip& clip : kAlegriasClips) index[clip.id] = {&clip, &kAlegriasBpm, nullptr};
    for (const TempoClip& clip : kSoleaClips) index[clip.id] = {&clip, &kSoleaBpm, nullptr};
    for (const TempoFreeClip& clip : kTempoFreeClips) index[clip.id] = {nullptr, nullptr, &clip};
    return index;
  }();
  return clips;
}

std::optional<ClipSource> tempoFreeSource(const TempoFreeClip& clip) {
  return ClipSource{findCatalogueRow("url" + std::string(clip.id)), clip.ms};
}

std::optional<ClipSource> tempoSource(const TempoClip& clip, const std::array<int, 3>& bpm, int tempo, int guitar,
                                      bool streamed) {
  // Keeps the array index within 0 to 2; a tempo of 0 plays as level 1.
  const int level = std::clamp(tempo, 1, 3);
  const std::string field = "url" + std::string(clip.id) + std::to_string(bpm[std::size_t(level - 1)]);
  // A cante clip without guitar takes its "no" field; soca23, recorded only
  // with guitar, has that field at 80 bpm alone, and its plain one elsewhere.
  const CatalogueRow* guitarless = nullptr;
  // For alca01 at level 2 the field is "urlalca01145", and without guitar "urlalca01145no" is
  // tried first. A miss leaves the pointer null, and the plain field is used.
  if (clip.track == Track::Cante && guitar == 0) guitarless = findCatalogueRow(field + "no");
  const CatalogueRow* row = guitarless ? guitarless : findCatalogueRow(field);
  // Embedded sogu26 at level 3 hands over at 4815 ms, while its streamed form uses the table's
  // 4790.
  const bool ownEmbeddedTime =
      !streamed && clip.id == kEmbeddedTimeException.id && level == kEmbeddedTimeException.level;
  return ClipSource{row, ownEmbeddedTime ? kEmbeddedTimeException.ms : clip.ms[std::size_t(level - 1)]};
}

}  // namespace

std::optional<ClipSource> findClipSource(std::string_view id, int tempo, int guitar, bool streamed) {
  const auto& clips = knownClips();
  const auto found = clips.find(id);
  if (found == clips.end()) return std::nullopt;
  const KnownClip& clip = found->second;
  // Must be tested first, because tempoClip and bpm are null for these clips.
  if (clip.tempoFreeClip) return tempoFreeSource(*clip.tempoFreeClip);
  return tempoSource(*clip.tempoClip, *clip.bpm, tempo, guitar, streamed);
}

const CatalogueRow* findCatalogueRow(std::string_view field) {
  static const auto rows = [] {
    std::unordered_map<std::string_view, const CatalogueRow*> index;
    for (const CatalogueRow& row : kClipCatalogue) index[row.field] = &row;
    return index;
  }();
  const auto found = rows.find(field);
  return found == rows.end() ? nullptr : found->second;
}

// Both values must match exactly: algu04 with 3 plays gives algu04x03, while 1 or 5 plays give
// null.
const FoldRule* findFoldRule(std::string_view id, int plays) {
  for (const FoldRule& rule : kFoldRules)
    if (rule.base == id && rule.plays == plays) return &rule;
  return nullptr;
}

// Strips every trailing slash, not just one, before joining the path.
std::string clipFileUrl(std::string_view audioBaseUrl, std::string_view file) {
  while (!audioBaseUrl.empty() && audioBaseUrl.back() == '/') audioBaseUrl.remove_suffix(1);
  return std::string(audioBaseUrl) + "/MP3/" + std::string(file) + ".mp3";
}

}  // namespace velzora::clips
