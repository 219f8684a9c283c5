#include <algorithm>
#include <array>
#include <cctype>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "catalog.h"
#include "clip_tempo.h"
#include "clips/clip_catalogue_table.h"
#include "clips/clip_tables.h"
#include "clips/hand_over_times.h"
#include "loop_styles.h"
#include "root/startup_assets.h"

namespace assetgen {
namespace {

namespace clips = velzora::clips;

// Both palos count twelve, accented on 3, 6, 8, 10 and 12.
PaloRhythm rhythmOf(std::string_view id) { return loopStyleForCode(id.starts_with("so") ? 0 : 1).rhythm; }

clips::HandOverTimes timesOf(const clips::CatalogueRow& row) {
  const auto times = clips::handOverOf(row.field);
  if (!times) throw std::invalid_argument("no hand-over time for " + std::string(row.field));
  return *times;
}

const clips::CatalogueRow& rowOf(const std::string& field) {
  for (const auto& row : clips::kClipCatalogue)
    if (row.field == field) return row;
  throw std::invalid_argument("no catalogue field " + field);
}

// The start-up set already makes the Silencio and the pause; it has to make
// them as the catalogue names and times them.
bool madeAtStartup(const clips::CatalogueRow& row) {
  for (const auto& sound : root::kStartupSounds) {
    if (sound.asset != row.asset) continue;
    const clips::HandOverTimes times = timesOf(row);
    if (sound.webFile != row.file || sound.lengthMs != times.embedded || times.streamed != times.embedded)
      throw std::invalid_argument("start-up sound unlike its take: " + std::string(row.asset));
    return true;
  }
  return false;
}

// An escobilla plays at the bpm its id carries after "esco".
double escobillaBpm(std::string_view id) {
  const std::size_t at = id.find("esco");
  if (at == std::string_view::npos) throw std::invalid_argument("no sound for clip " + std::string(id));
  std::size_t end = at + 4;
  while (end < id.size() && std::isdigit(static_cast<unsigned char>(id[end]))) ++end;
  if (end == at + 4) throw std::invalid_argument("no bpm in escobilla " + std::string(id));
  return std::stoi(std::string(id.substr(at + 4, end - at - 4)));
}

class TakeSet {
 public:
  // `clip` gives the sound; the row gives the names and both forms' lengths.
  void add(const clips::CatalogueRow& row, DanceClip clip, bool subida = false) {
    const clips::HandOverTimes times = timesOf(row);
    clip.tailMs = root::kClipTailMs;
    clip.lengthMs = times.embedded;
    // Whole compases up to where the next take starts, so the beat runs on
    // through the hand-over. The served cut is the same take cut shorter,
    // so it keeps the tempo.
    if (subida)
      makeSubida(clip, clip.bpm);
    else
      clip.bpm = wholeCompasTempo(clip.bpm, clip.rhythm.beats, times.embedded - clips::kHandOverLeadMs);
    Asset asset{std::string(row.asset), std::string(row.file), clip, {}};
    if (times.streamed != times.embedded) {
      clip.lengthMs = times.streamed;
      asset.served = clip;
    }
    assets_.push_back(std::move(asset));
  }

  // Each clip of a table is one variant, so neighbouring clips differ in pattern; all keep the palo's key.
  void addTempoClips(std::span<const clips::TempoClip> table, const std::array<int, 3>& bpmInNames) {
    for (const auto& tempoClip : table) {
      const std::string id(tempoClip.id);
      const TrackKind kind = tempoClip.track == clips::Track::Guitarra ? TrackKind::Guitarra
                             : tempoClip.track == clips::Track::Compas ? TrackKind::Compas
                                                                       : TrackKind::CanteConGuitarra;
      for (std::size_t level = 0; level < bpmInNames.size(); ++level) {
        const double bpm = clips::isAlegriasBulerias(id) ? clips::kBuleriasBpm[std::size_t(level)] : bpmInNames[level];
        const DanceClip clip{kind, rhythmOf(id), 0, 0, bpm, nextVariant_, keyOfClip(id)};
        const std::string field = "url" + id + std::to_string(bpmInNames[level]);
        add(rowOf(field), clip, isSubida(id));
        if (!tempoClip.guitarless) continue;
        DanceClip sungAlone = clip;
        sungAlone.track = TrackKind::Cante;
        add(rowOf(field + "no"), sungAlone);
      }
      ++nextVariant_;
    }
  }

  // Past the Silencio and the pause, which start-up makes, every tempo-free clip is an escobilla.
  void addTempoFreeClips() {
    for (const auto& free : clips::kTempoFreeClips) {
      const auto& row = rowOf("url" + std::string(free.id));
      if (!madeAtStartup(row))
        add(row, {TrackKind::Escobilla, rhythmOf(free.id), 0, 0, escobillaBpm(free.id), nextVariant_, keyOfClip(free.id)});
      ++nextVariant_;
    }
  }

  std::vector<Asset> release() { return std::move(assets_); }

 private:
  std::vector<Asset> assets_;
  int nextVariant_ = 0;
};

}  // namespace

std::vector<Asset> clipAssets() {
  TakeSet takes;
  takes.addTempoClips(clips::kAlegriasClips, clips::kAlegriasBpm);
  takes.addTempoClips(clips::kSoleaClips, clips::kSoleaBpm);
  takes.addTempoFreeClips();
  return takes.release();
}

}  // namespace assetgen
