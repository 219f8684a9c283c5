#include "styles/style_browser.h"

#include <memory>

#include "platform/streamed_sound.h"
#include "root/app_root.h"

namespace velzora {
namespace {

constexpr double kPreviewParkedY = 2000;

}  // namespace

AppRoot& StyleBrowser::root() { return static_cast<AppRoot&>(*this); }
const AppRoot& StyleBrowser::root() const { return static_cast<const AppRoot&>(*this); }

std::array<StyleList*, 8> StyleBrowser::styleLists() {
  AppRoot& r = root();
  return {r.AlegriasCante, r.AlegriasGuitarra, r.AlegriasCompas, r.AlegriasBaile,
          r.SoleaCante,    r.SoleaGuitarra,    r.SoleaBaile,     r.SoleaCompas};
}

StyleList* StyleBrowser::styleList(int palo, styles::TrackTab track) {
  for (StyleList* list : styleLists())
    if (list->spec().palo == palo && list->spec().track == track) return list;
  return nullptr;
}

void StyleBrowser::mostrarcompas() { mostrarpista(styles::TrackTab::Compas); }
void StyleBrowser::mostrarcante() { mostrarpista(styles::TrackTab::Cante); }
void StyleBrowser::mostrarguitarra() { mostrarpista(styles::TrackTab::Guitarra); }
void StyleBrowser::mostrarbaile() { mostrarpista(styles::TrackTab::Baile); }

// The other palo's list of the same track keeps its visibility.
void StyleBrowser::mostrarpista(styles::TrackTab track) {
  AppRoot& r = root();
  if (StyleList* shown = styleList(r.palocantes, track)) shown->setVisible(true);
  for (StyleList* list : styleLists())
    if (list->spec().track != track) list->setVisible(false);
  r.probando2->PlayMini->setVisible(true);
  r.probando2->setY(kPreviewParkedY);
  if (track == styles::TrackTab::Cante) r.stopAllSound();
}

void StyleBrowser::showPaloCompasList() {
  const int palo = root().palocantes == 0 ? 0 : 1;
  StyleList* compas = styleList(palo, styles::TrackTab::Compas);
  for (StyleList* list : styleLists()) list->setVisible(list == compas);
}

void StyleBrowser::prepararpreview(const std::string& request, std::string_view embedded) {
  AppRoot& r = root();
  if (auto* previous = dynamic_cast<plat::StreamedSound*>(r._mp3_tablao.get())) previous->close();
  if (!r.isOnline) {
    r._mp3_tablao = r.platform.audio.asset(std::string(embedded));
    return;
  }
  auto stream = r.platform.audio.stream(request);
  // A failed preview shows itself stopped, whether it was playing or not.
  stream->onError([this, preview = std::weak_ptr<plat::StreamedSound>(stream)](const std::string&) {
    if (root()._mp3_tablao == preview.lock()) root().probando2->PlayMini->setVisible(true);
  });
  r._mp3_tablao = std::move(stream);
}

bool StyleBrowser::previewFailed() const {
  const auto* stream = dynamic_cast<const plat::StreamedSound*>(root()._mp3_tablao.get());
  return stream && stream->failedToLoad();
}

void StyleBrowser::playonline() { playpreview(); }
void StyleBrowser::playapp() { playpreview(); }

void StyleBrowser::playpreview() {
  AppRoot& r = root();
  r.stopAllSound();
  r.canal[1] = previewFailed() ? r.platform.audio.idleChannel() : r._mp3_tablao->play(0, 0);
}

bool StyleBrowser::danceUnderWay() {
  AppRoot& r = root();
  return !r.Iconoplaylistado->visible() || r.done[1];
}

}  // namespace velzora
