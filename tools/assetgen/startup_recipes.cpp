/*
 * Turns the table of start-up sounds into assets, in table order, each with a recipe chosen by the
 * sound's kind. Loops and guitar clips are built on a rhythm copied out of the table entry, while
 * a pause needs only a length.
 */
#include <stdexcept>

#include "catalog.h"
#include "clips/clip_catalogue_table.h"
#include "root/startup_assets.h"

namespace assetgen {
namespace {

PaloRhythm rhythmOf(const root::StartupSound& s) {
  return {s.beatsPerCompas, {s.accents.begin(), s.accents.end()}, {s.grouping.begin(), s.grouping.end()}};
}

Recipe recipeFor(const root::StartupSound& s) {
  switch (s.kind) {
    case root::StartupSoundKind::RhythmLoop:
      return RhythmLoop{rhythmOf(s), s.openingCount, double(s.bpm), s.compases, instrumentForDigit(s.instrumentDigit)};
    case root::StartupSoundKind::GuitarClip:
      // A dance clip too: whole compases up to where the next take starts.
      return DanceClip{TrackKind::Guitarra, rhythmOf(s), s.lengthMs, root::kClipTailMs,
                       wholeCompasTempo(s.bpm, s.beatsPerCompas, s.lengthMs - velzora::clips::kHandOverLeadMs), s.variant,
                       keyOfClip(s.webFile)};
    case root::StartupSoundKind::Pause:
      // A clip takes its tail as a separate argument; a pause has it folded into its one length.
      return Silence{s.lengthMs + root::kClipTailMs};
  }
  throw std::invalid_argument("unknown start-up sound kind");
}

}  // namespace

std::vector<Asset> startupAssets() {
  std::vector<Asset> assets;
  for (const auto& s : root::kStartupSounds)
    assets.push_back({std::string(s.asset), std::string(s.webFile), recipeFor(s), {}});
  return assets;
}

}  // namespace assetgen
