#include "clips/clip_catalogue.h"

#include <memory>
#include <string>

#include "clips/clip_buttons.h"
#include "clips/clip_sources.h"
#include "root/app_root.h"

namespace velzora {
namespace {

constexpr plat::Rect kTempoButton{374, 1066, 120, 60};
constexpr plat::Rect kGuitarButton{504, 1066, 122, 60};

}  // namespace

AppRoot& ClipCatalogue::root() { return static_cast<AppRoot&>(*this); }

void ClipCatalogue::buildClipButtons() {
  AppRoot& r = root();
  plat::Container& stage = r.platform.stage.root();
  const std::size_t depth = r.danceBuilderDepth();
  r.botonspeed = &stage.addChildAt(std::make_unique<SpeedButon_31>(r, kTempoButton), depth);
  r.botonguitarra = &stage.addChildAt(std::make_unique<SilenciarGuitarra_32>(r, kGuitarButton), depth + 1);
}

void ClipCatalogue::buildClipCatalogueAlegrias() { addCatalogueRows(0, clips::kFirstStepRows); }

void ClipCatalogue::buildClipCatalogueSolea() { addCatalogueRows(clips::kFirstStepRows, clips::kClipCatalogue.size()); }

void ClipCatalogue::addCatalogueRows(std::size_t first, std::size_t last) {
  const std::string& base = root().platform.settings.audioBaseUrl;
  for (std::size_t i = first; i < last; ++i) {
    const clips::CatalogueRow& row = clips::kClipCatalogue[i];
    catalogue.emplace(row.field, clips::clipFileUrl(base, row.file));
  }
}

void ClipCatalogue::acomodaraudios() {
  for (int slot = 1; slot <= DanceListState::kSlots; ++slot) foldRepeats(slot);
  const bool online = root().isOnline;
  cancelClipDownloads();
  for (int slot = 1; slot <= DanceListState::kSlots; ++slot) resolveSlot(slot, online);
}

void ClipCatalogue::foldRepeats(int slot) {
  AppRoot& r = root();
  const auto n = std::size_t(slot);
  const clips::FoldRule* rule = clips::findFoldRule(r.audioinfo[n], r.repetiraudio[n]);
  if (!rule) return;
  r.audioinfo[n] = rule->variant;
  r.repetiraudio[n] = 1;
  r.textodescriptivo[n] = rule->label;
  r.textoaagregar = rule->label;  // a fold leaves its label as the next add's
}

void ClipCatalogue::resolveSlot(int slot, bool online) {
  AppRoot& r = root();
  const auto n = std::size_t(slot);
  const auto source = clips::findClipSource(r.audioinfo[n], r.tempo, r.guitar, online);
  if (!source) {
    // Text that is no clip (a damaged saved dance) must not replay the
    // slot's sound from an earlier dance: the slot becomes empty.
    if (r.audioinfo[n] != "vacio") {
      r.audioinfo[n] = "vacio";
      r.textodescriptivo[n] = "...";
      r.repetiraudio[n] = 1;
    }
    return;
  }
  if (online) {
    auto stream = r.platform.audio.stream(catalogue.at(std::string(source->row->field)));
    clipStreams_.push_back(stream);
    r._mp3_[n] = std::move(stream);
  } else
    r._mp3_[n] = r.platform.audio.asset(std::string(source->row->asset));
  r.cambiodeaudio[n] = source->ms;
}

void ClipCatalogue::cancelClipDownloads() {
  for (const auto& weak : clipStreams_)
    if (auto stream = weak.lock()) stream->close();
  clipStreams_.clear();
}

}  // namespace velzora
