// The sound and hand-over time of every slot, from the clip catalogue.

#include "clips/clip_sources.h"
#include "dancelist/dance_list.h"
#include "clips/clip_catalogue.h"
#include "services/online_state.h"

namespace velzora {
namespace {

void foldRepeats(DanceList& list, std::size_t n) {
  const clips::FoldRule* rule = clips::findFoldRule(list.audioinfo[n], list.repetiraudio[n]);
  if (!rule) return;
  list.setSlot(int(n), {std::string(rule->variant), 1, std::string(rule->label)});
  list.textoaagregar = rule->label;  // a fold leaves its label as the next add's
}

void resolveSlot(DanceList& list, ClipCatalogue& clips, std::size_t n, bool online) {
  auto clip = clips.clipSound(list.audioinfo[n], online);
  if (!clip) {
    // Text that is no clip (a damaged saved dance) must not replay the
    // slot's sound from an earlier dance: the slot becomes empty.
    if (list.audioinfo[n] != "vacio") list.setSlot(int(n), {"vacio", 1, "..."});
    return;
  }
  list._mp3_[n] = std::move(clip->sound);
  list.cambiodeaudio[n] = clip->handOverMs;
}

}  // namespace

void DanceList::acomodaraudios() {
  ClipCatalogue& clips = uses_.clips;
  for (int slot = 1; slot <= kSlots; ++slot) foldRepeats(*this, std::size_t(slot));
  const bool online = uses_.online.isOnline;
  clips.cancelClipDownloads();
  for (int slot = 1; slot <= kSlots; ++slot) resolveSlot(*this, clips, std::size_t(slot), online);
}

}  // namespace velzora
