/*
 * Lets the user save, reopen or replace the dance being built. The constructor lays out the panel
 * and wires its buttons; a press then moves data between the dance list's slots and the store of
 * the current palo, which store() looks up afresh for each action. Saving leaves the panel open
 * and plays the flash, while opening a saved or ready-made dance closes it. The markers are not
 * touched by these actions: siempreaqui() reads them back from the store on each display frame.
 */
#include "saveddances/mis_bailes.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "dancelist/dance_list_state.h"
#include "platform/platform.h"
#include "saveddances/saved_dance_keys.h"
#include "saveddances/saved_dance_store.h"
#include "services/app_stores.h"
#include "services/dance_builder_palo.h"
#include "services/startup_progress.h"

namespace velzora {
namespace {

// Colours are written as red, green, blue and opacity, two hex digits each. The cover's 0x99 is
// 153 of 255, a black at 60 percent.
constexpr std::uint32_t kPanelColour = 0x1d2430F4;
constexpr std::uint32_t kCoverColour = 0x00000099;
constexpr std::uint32_t kOpenColour = 0x2f5d8aFF;
constexpr std::uint32_t kSaveColour = 0xd98c1fFF;
constexpr std::uint32_t kReadyMadeColour = 0x7a3434FF;
constexpr std::uint32_t kCloseColour = 0x555555FF;
constexpr std::uint32_t kMarkerColour = 0x7cc46aFF;
constexpr std::uint32_t kFlashColour = 0xffd36bF0;
// The flash stands out this far around its row's buttons.
constexpr double kFlashMargin = 6;

// Mouse input is off, so a label never takes a press. The parent owns the field, and the returned
// reference lasts as long as that child does.
plat::TextField& text(plat::Container& parent, std::string name, std::string content, plat::Rect at, double size) {
  auto field = std::make_unique<plat::TextField>(std::move(name));
  field->setText(std::move(content));
  field->setFontSize(size);
  field->setMouseEnabled(false);
  return parent.addChild(std::move(field), at);
}

plat::Clip& drawn(plat::Container& parent, std::string name, plat::Rect at, std::uint32_t fill) {
  auto clip = std::make_unique<plat::Clip>(std::move(name), 1);
  clip->setFill(fill);
  clip->setMouseEnabled(false);
  return parent.addChild(std::move(clip), at);
}

// Wired to the press: the pointer going down on the button.
plat::Button* button(plat::Container& parent, std::string name, std::string label, plat::Rect at, std::uint32_t fill,
                     std::function<void()> action) {
  auto made = std::make_unique<plat::Button>(std::move(name), std::move(label));
  made->setFill(fill);
  // The action is moved into the handler, so it lives on after this function returns.
  made->on(plat::MouseEventType::Press, [action = std::move(action)](plat::MouseEvent&) { action(); });
  return &parent.addChild(std::move(made), at);
}

}  // namespace

// The script on the last frame hides the flash without stopping it; the stop belongs to frame 1,
// where it rests until savebaile() calls play() again.
AnimacionSave_71::AnimacionSave_71() : plat::Clip("saveanimacion", kFrames) {
  setFill(kFlashColour);
  setArt("save_flash");
  setMouseEnabled(false);
  addFrameScript(1, [this] { stop(); });
  addFrameScript(kHidingFrame, [this] { setVisible(false); });
}

// uses_ is a copy of a struct of references, so the parts behind it must outlive the panel.
MisBailes::MisBailes(const MisBailesUses& uses) : plat::Clip("MiBaile", 1), uses_(uses) {
  setX(kBounds.x);
  setY(kBounds.y);
  setWidth(kBounds.width);
  setHeight(kBounds.height);
  setFill(0);  // its background is drawn over the cover

  // Over the whole stage around the panel: the list under it takes no touch.
  negrura = &drawn(*this, "negrura", {-kBounds.x, -kBounds.y, plat::kStageWidth, plat::kStageHeight}, kCoverColour);
  drawn(*this, "fondo", {0, 0, kBounds.width, kBounds.height}, kPanelColour);
  save1 = &drawn(*this, "save1", {24, 20, 44, 44}, kSaveColour);
  text(*this, "titulo", "Mis bailes", {84, 22, 300, 40}, 30);

  text(*this, "textohechos", "Bailes preparados", {24, 88, 500, 32}, 22);
  // Three equal buttons between margins of 24 with two gaps of 10: (560 - 48 - 20) / 3 = 164. They
  // start at 24, 198 and 372, and the last ends at 536, which is 24 short of the panel's right
  // edge.
  const double third = (kBounds.width - 48 - 20) / 3;
  botonbailecorto =
      button(*this, "botonbailecorto", "Corto", {24, 128, third, 70}, kReadyMadeColour, [this] { crearbailecorto(); });
  botonbailemedio = button(*this, "botonbailemedio", "Medio", {34 + third, 128, third, 70}, kReadyMadeColour,
                           [this] { crearbailemedio(); });
  botonbailelargo = button(*this, "botonbailelargo", "Largo", {44 + 2 * third, 128, third, 70}, kReadyMadeColour,
                           [this] { crearbailelargo(); });

  text(*this, "textoguardados", "Guardados", {24, 220, 500, 32}, 22);
  // Under its row's buttons, a glow around them.
  saveanimacion = &addChild(std::make_unique<AnimacionSave_71>(),
                            {24 - kFlashMargin, kSaveFlashY[1], 512 + 2 * kFlashMargin, 46 + 2 * kFlashMargin});
  // Rows are numbered from 1 to match the arrays, whose index 0 stays null; a loop over them must
  // start at 1.
  for (int n = 1; n <= kSavedDances; ++n) {
    const auto i = std::size_t(n);
    // The table holds the flash's top, so the buttons sit kFlashMargin lower. For row 3 the flash
    // starts at 387 and the buttons at 393; being 46 high they end at 439, and the flash, 58 high,
    // at 445.
    const double y = kSaveFlashY[i];
    const std::string number = std::to_string(n);
    botonopenmibaile[i] = button(*this, "botonopenmibaile" + number, "Mi baile " + number,
                                 {24, y + kFlashMargin, 320, 46}, kOpenColour, [this, n] { leerbaile(n); });
    // The extra 11 centres the 24-high marker on the 46-high buttons: 11 + 24 + 11 = 46.
    open[i] = &drawn(*this, "open" + number, {356, y + kFlashMargin + 11, 24, 24}, kMarkerColour);
    open[i]->setVisible(false);  // no dance known before a palo is chosen
    botonsavemibaile[i] = button(*this, "botonsavemibaile" + number, "Guardar", {396, y + kFlashMargin, 140, 46},
                                 kSaveColour, [this, n] { savebaile(n); });
  }

  botonsalir = button(*this, "botonsalir", "Cerrar", {180, 588, 200, 60}, kCloseColour, [this] { aalir(); });

  negrura->setArt("shade");
  // The background has no field of its own, so it is found by the name given above; the two must
  // stay the same.
  getChildByName("fondo")->setArt("my_dances_panel");
  save1->setArt("save_icon");
  for (plat::Button* readyMade : {botonbailecorto, botonbailemedio, botonbailelargo}) readyMade->setArt("menu_entry");
  for (int n = 1; n <= kSavedDances; ++n) {
    botonopenmibaile[std::size_t(n)]->setArt("blue_entry");
    open[std::size_t(n)]->setArt("saved_mark");
    botonsavemibaile[std::size_t(n)]->setArt("control_button");
  }
  botonsalir->setArt("tab_button");

  saveanimacion->setVisible(false);
  uses_.loop.onFrame([this] { siempreaqui(); });
}

// The start-up check has to come before store(), which reads the palo. With no store for the palo
// the markers keep their last state.
void MisBailes::siempreaqui() {
  // Start-up gives the palo its first value only on its way.
  if (!uses_.startup.mainScreenSetUp()) return;
  const plat::LocalStore* shown = store();
  if (!shown) return;
  for (int n = 1; n <= kSavedDances; ++n) open[std::size_t(n)]->setVisible(savedDanceShows(*shown, n));
}

void MisBailes::aalir() { setVisible(false); }

// dance must be 1 to 5, as it indexes the row table directly. The flash is moved to the row before
// it is shown, so it does not appear at the previous one.
void MisBailes::savebaile(int dance) {
  saveanimacion->setY(kSaveFlashY[std::size_t(dance)]);
  saveanimacion->setVisible(true);
  saveanimacion->play();
  if (plat::LocalStore* palos = store()) saveDance(*palos, dance, uses_.list);
}

// Without a store the panel still closes, but openDance() is not called.
void MisBailes::leerbaile(int dance) {
  uses_.list.cambiadodelistado = 1;
  setVisible(false);
  if (const plat::LocalStore* palos = store()) openDance(*palos, dance, uses_.list);
}

// Needs no store: the dance is made from the length and the current palo and written to the list.
// It reaches a saved row only if the user then saves it.
void MisBailes::crearbaile(ReadyMadeLength length) {
  setVisible(false);
  writeReadyMadeDance(readyMadeDance(length, uses_.palo.palocantes), uses_.list);
}

// Looked up on each call rather than kept, because the palo can change while the panel exists. The
// result can be null, and callers test it before use.
plat::LocalStore* MisBailes::store() const { return savedDanceStore(uses_.stores, uses_.palo.palocantes); }

}  // namespace velzora
