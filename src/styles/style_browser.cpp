/*
 * Creates the browser's objects and runs the preview from row to channel. A row's preview places
 * the mini player, selects the clip and stores a sound in _mp3_tablao; a later press on the mini
 * player plays that sound into canal[1]. The build methods must run before the others, which use
 * the object pointers unchecked, and setPreviewStartValue gives _mp3_tablao a sound before any row
 * does.
 */
#include "styles/style_browser.h"

#include <memory>

#include "dancelist/dance_list.h"
#include "platform/streamed_sound.h"
#include "services/palette.h"

namespace velzora {
namespace {

constexpr std::uint32_t kAlegriasColour = 0x2f5d8aFF;
constexpr std::uint32_t kSoleaColour = 0x7a3434FF;

// The track tabs stand in a row over the style lists.
constexpr double kTabsX = 20;
constexpr double kTabsY = 140;
constexpr double kTabStep = 124;
// Style lists scroll behind a window of four rows, from y 209 down to y 450,
// where the window of the dance list opens: a raised dance list is not drawn
// over the style list's last row.
constexpr double kStyleListX = 20;
// Equal to the window's top, so a list that has not been scrolled starts with its first row in
// view.
constexpr double kStyleListY = 209;
constexpr plat::Rect kStyleWindow{20, 209, 600, 241};
constexpr double kPreviewParkedX = 5000;
constexpr double kPreviewParkedY = 2000;

// In the order of their masks.
constexpr StyleList* StyleBrowser::* kListFields[] = {
    &StyleBrowser::AlegriasCante, &StyleBrowser::AlegriasGuitarra, &StyleBrowser::AlegriasCompas,
    &StyleBrowser::AlegriasBaile, &StyleBrowser::SoleaCante,       &StyleBrowser::SoleaGuitarra,
    &StyleBrowser::SoleaBaile,    &StyleBrowser::SoleaCompas,
};

}  // namespace

void StyleBrowser::buildStyleBrowserObjects(Placer& place) {
  const auto tabAt = [](styles::TrackTab track) {
    // Track values 0 to 3 give x = 20, 144, 268 and 392.
    return plat::Rect{kTabsX + kTabStep * double(track), kTabsY, TrackTabClip::kWidth, TrackTabClip::kHeight};
  };
  cante = place.decoration("cante", tabAt(styles::TrackTab::Cante), kIconColour);
  Guitarra = place.decoration("Guitarra", tabAt(styles::TrackTab::Guitarra), kIconColour);
  Baile = place.decoration("Baile", tabAt(styles::TrackTab::Baile), kIconColour);
  for (plat::Clip* clip : {cante, Guitarra, Baile}) clip->setArt("track_tab");
  for (TrackTabClip*& tab : tabs) {
    // The position in the array is the track, so the order of tabs has to follow styles::TrackTab.
    const auto track = styles::TrackTab(&tab - tabs.data());
    tab = place.add(std::make_unique<TrackTabClip>(*this, uses_.platform.loop, track), tabAt(track), 0);
  }

  // The lists scroll behind their windows.
  for (std::size_t n = 0; n < styles::kStyleLists.size(); ++n) {
    // Entry n of kStyleLists goes into field n of kListFields, so both must keep one order. There
    // Soleá's baile precedes its compás, the reverse of Alegrías.
    const styles::StyleListSpec& spec = styles::kStyleLists[n];
    auto list = std::make_unique<StyleList>(*this, uses_.platform, uses_.drags, spec);
    // Read the size before the move below, which leaves `list` empty.
    const plat::Rect at{kStyleListX, kStyleListY, list->width(), list->height()};
    this->*kListFields[n] = place.add(std::move(list), at, spec.palo == TablaoPalo::Solea ? kSoleaColour : kAlegriasColour);
  }
  for (int n = 1; n <= 8; ++n) Mascara[std::size_t(n)] = place.clip("Mascara" + std::to_string(n), kStyleWindow, 0xFFFFFFFF);

  probando2 = place.add(std::make_unique<MenuTema>(*this, uses_.online, uses_.sound, uses_.platform.loop),
                        {kPreviewParkedX, 620, MenuTema::kWidth, MenuTema::kHeight}, 0);
  probando2->setArt("info_panel");
}

void StyleBrowser::buildClipInfoPanel(Placer& place) {
  // The panel keeps a reference to audioinfoSeleccion, so the dance list has to outlive it. The
  // size repeats the 560 by 700 that the panel sets for itself.
  InfoCantes = place.add(std::make_unique<InfoCantesPanel>(uses_.danceList.audioinfoSeleccion, uses_.platform.loop),
                         {40, 200, 560, 700}, 0x1d2430FF);
  uses_.screenState.setPanel(DanceBuilderPanel::ClipInfo, InfoCantes);
}

std::array<StyleList*, 8> StyleBrowser::styleLists() {
  std::array<StyleList*, 8> lists{};
  for (std::size_t n = 0; n < lists.size(); ++n) lists[n] = this->*kListFields[n];
  return lists;
}

StyleList* StyleBrowser::styleList(TablaoPalo palo, styles::TrackTab track) {
  for (StyleList* list : styleLists())
    if (list->spec().palo == palo && list->spec().track == track) return list;
  return nullptr;
}

StyleList* StyleBrowser::draggedStyleList(int drag) {
  for (StyleList* list : styleLists())
    if (list->spec().drag == drag) return list;
  return nullptr;
}

void StyleBrowser::hideStyleLists() {
  for (StyleList* list : styleLists()) list->setVisible(false);
}

void StyleBrowser::showFirstList(TablaoPalo palo) {
  // Used without a null check: `palo` must be Soleá or Alegrías. The other lists are left as they
  // are, so hideStyleLists goes first.
  styleList(palo, palo == TablaoPalo::Solea ? styles::TrackTab::Cante : styles::TrackTab::Compas)->setVisible(true);
}

void StyleBrowser::setUpStyleLists() {
  InfoCantes->setVisible(false);
  // The two excepted lists are not shown here either; they keep the visibility they had.
  for (StyleList* list : styleLists())
    if (list != SoleaBaile && list != SoleaCompas) list->setVisible(false);
  cante->setVisible(true);
  const std::array<StyleList*, 8> masked = styleLists();
  // Masks count from 1 and lists from 0: Mascara[1] covers AlegriasCante and Mascara[8]
  // SoleaCompas.
  for (std::size_t n = 1; n <= masked.size(); ++n) masked[n - 1]->setMask(Mascara[n]);
}

void StyleBrowser::mostrarcompas() { mostrarpista(styles::TrackTab::Compas); }
void StyleBrowser::mostrarcante() { mostrarpista(styles::TrackTab::Cante); }
void StyleBrowser::mostrarguitarra() { mostrarpista(styles::TrackTab::Guitarra); }
void StyleBrowser::mostrarbaile() { mostrarpista(styles::TrackTab::Baile); }

// The other palo's list of the same track keeps its visibility.
void StyleBrowser::mostrarpista(styles::TrackTab track) {
  // A palo without lists shows nothing new, but the other tracks' lists are still hidden below.
  if (StyleList* shown = styleList(uses_.builderPalo.palocantes, track)) shown->setVisible(true);
  for (StyleList* list : styleLists())
    if (list->spec().track != track) list->setVisible(false);
  probando2->PlayMini->setVisible(true);
  probando2->setY(kPreviewParkedY);
  if (track == styles::TrackTab::Cante) uses_.sound.stopAllSound();
}

void StyleBrowser::showCompasListAlone(TablaoPalo palo) {
  StyleList* compas = styleList(palo, styles::TrackTab::Compas);
  // Without a compás list for `palo` the comparison is false throughout, and all the lists are
  // hidden.
  for (StyleList* list : styleLists()) list->setVisible(list == compas);
}

void StyleBrowser::previewRow(StyleList& list, double miniY, const styles::StyleRow& row, const std::string& request) {
  MenuTema& mini = *probando2;
  mini.setX(list.spec().miniX);
  mini.setY(miniY);
  mini.PlayMini->setVisible(true);
  // Stops the old preview before prepararpreview replaces its sound.
  uses_.sound.stopAllSound();
  mini.setVisible(true);
  mini.standBeside(list);
  uses_.danceList.select(std::string(row.clipId), std::string(row.title));
  prepararpreview(request, row.embedded);
}

void StyleBrowser::selectRow(const styles::StyleRow& row) {
  uses_.sound.stopAllSound();
  uses_.danceList.select(std::string(row.clipId), std::string(row.title));
  // The prepared preview sound stays in _mp3_tablao; only the player leaves.
  probando2->setVisible(false);
}

void StyleBrowser::addSelection() { uses_.danceList.sumarlistado(); }

void StyleBrowser::setPreviewStartValue() { _mp3_tablao = uses_.platform.audio.asset("AudioAlegrias11401"); }

void StyleBrowser::prepararpreview(const std::string& request, std::string_view embedded) {
  // The cast gives null for an empty pointer or a sound that is not streamed, and then there is
  // nothing to close.
  if (auto* previous = dynamic_cast<plat::StreamedSound*>(_mp3_tablao.get())) previous->close();
  if (!uses_.online.isOnline) {
    _mp3_tablao = uses_.platform.audio.asset(std::string(embedded));
    return;
  }
  auto stream = uses_.platform.audio.stream(request);
  // A failed preview shows itself stopped, whether it was playing or not.
  stream->onError([this, preview = std::weak_ptr<plat::StreamedSound>(stream)](const std::string&) {
    // A late error from a replaced stream must not touch the icon of the new preview, hence the
    // comparison. The weak pointer keeps the callback from owning the stream it is attached to.
    if (_mp3_tablao == preview.lock()) probando2->PlayMini->setVisible(true);
  });
  _mp3_tablao = std::move(stream);
}

bool StyleBrowser::previewFailed() const {
  const auto* stream = dynamic_cast<const plat::StreamedSound*>(_mp3_tablao.get());
  // False for a sound that is not streamed, and for a stream that has not failed so far.
  return stream && stream->failedToLoad();
}

void StyleBrowser::playonline() { playpreview(); }
void StyleBrowser::playapp() { playpreview(); }

void StyleBrowser::playpreview() {
  uses_.sound.stopAllSound();
  // Stopping comes first, as it would otherwise silence the new play. A failed stream is not
  // played: canal[1] gets an idle channel, so it does not keep the channel of an earlier play.
  uses_.danceList.canal[1] = previewFailed() ? uses_.platform.audio.idleChannel() : _mp3_tablao->play(0, 0);
}

bool StyleBrowser::danceUnderWay() { return !uses_.danceList.idle() || uses_.danceList.done[1]; }

}  // namespace velzora
