/*
 * Fills a map from field name to file address out of the clip table, then answers requests for a
 * clip's sound using the current tempo and guitar values. Online requests read that map, so both
 * build steps must come first; offline ones use only the row's asset name. Streams handed out are
 * remembered weakly so that they can be closed together.
 */
#include "clips/clip_catalogue.h"

#include <memory>
#include <string>

#include "clips/clip_buttons.h"
#include "clips/clip_sources.h"

namespace velzora {
namespace {

constexpr plat::Rect kTempoButton{374, 1066, 120, 60};
constexpr plat::Rect kGuitarButton{504, 1066, 122, 60};

}  // namespace

ClipCatalogue::ClipCatalogue(plat::Platform& platform, AllSound& allSound)
    : platform_(platform), allSound_(allSound) {}

void ClipCatalogue::setSettingStartValues() {
  tempo = 1;
  guitar = 1;
}

void ClipCatalogue::buildClipButtons(std::size_t depth) {
  plat::Container& stage = platform_.stage.root();
  // Both buttons keep references to this object's tempo and guitar, so it must stay in place while
  // they live.
  botonspeed = &stage.addChildAt(std::make_unique<SpeedButon_31>(tempo, allSound_, kTempoButton), depth);
  botonguitarra =
      &stage.addChildAt(std::make_unique<SilenciarGuitarra_32>(guitar, allSound_, kGuitarButton), depth + 1);
}

void ClipCatalogue::buildClipCatalogueAlegrias() { addCatalogueRows(0, clips::kFirstStepRows); }

// Starts at the row where the first step stopped, so no row is skipped or added twice.
void ClipCatalogue::buildClipCatalogueSolea() { addCatalogueRows(clips::kFirstStepRows, clips::kClipCatalogue.size()); }

void ClipCatalogue::addCatalogueRows(std::size_t first, std::size_t last) {
  const std::string& base = platform_.settings.audioBaseUrl;
  for (std::size_t i = first; i < last; ++i) {
    const clips::CatalogueRow& row = clips::kClipCatalogue[i];
    catalogue.emplace(row.field, clips::clipFileUrl(base, row.file));
  }
}

std::optional<ClipCatalogue::ClipSound> ClipCatalogue::clipSound(const std::string& clipId, bool online) {
  const auto source = clips::findClipSource(clipId, tempo, guitar, online);
  if (!source) return std::nullopt;
  if (!online) return ClipSound{platform_.audio.asset(std::string(source->row->asset)), source->ms};
  // at() throws if the field was not added by a build step.
  auto stream = platform_.audio.stream(catalogue.at(std::string(source->row->field)));
  clipStreams_.push_back(stream);
  return ClipSound{std::move(stream), source->ms};
}

void ClipCatalogue::cancelClipDownloads() {
  // A stream that nobody holds any more locks to null and is skipped.
  for (const auto& weak : clipStreams_)
    if (auto stream = weak.lock()) stream->close();
  clipStreams_.clear();
}

}  // namespace velzora
