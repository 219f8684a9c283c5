/*
 * Builds the 20 rows of the dance list and ties them to the slots. Control goes one way: a row's
 * buttons write the cursor or the plays wanted into the DanceList, or ask it to play. Data comes
 * back the other way: on each frame the rows are redrawn from the slots, so code that changes a
 * slot need not tell the view. The same frame step moves the view with a drag and keeps it within
 * bounds that depend on whether the list is expanded.
 */
#include "dancelist/dance_list_view.h"

#include <algorithm>
#include <memory>

#include "dancelist/dance_list.h"
#include "services/colour_states.h"
#include "services/list_drags.h"
#include "services/numbered_name.h"

namespace velzora {
namespace {

// The rows fit the window of the collapsed list's mask (x 110 to 478 on
// the stage, the view standing at x 76).
constexpr double kFirstRowY = 24;
constexpr double kCursorX = 36, kCursorWidth = 40;
constexpr double kLabelX = 80, kLabelWidth = 260;
// The x values count from the view's left edge: this button ends at 344 + 56 = 400, which is 476
// on the stage, just inside the window's 478.
constexpr double kRepeatX = 344, kRepeatWidth = 56;
constexpr double kButtonHeight = 36;
// Every row's label is set at one size, at which the clips' titles fit
// their field on one line: a title set smaller to fit reads smaller than
// its neighbours.
constexpr double kLabelSize = 18.6;
constexpr std::uint32_t kLabelButtonLook = 0x00000001;  // drawn by its text
constexpr std::uint32_t kCursorLook = 0x8c6a3cFF;
constexpr std::uint32_t kRepeatLook = 0x4a4a4aFF;
constexpr std::uint32_t kMarkLook = 0xf2e6d0FF;

// A text laid over a button: the button takes the press.
plat::TextField& overlay(plat::Container& view, std::string name, plat::Rect at, double fontSize) {
  auto field = std::make_unique<plat::TextField>(std::move(name));
  field->setFontSize(fontSize);
  field->setMouseEnabled(false);
  return view.addChild(std::move(field), at);
}

}  // namespace

// Builds the name from the numbered family plus the suffix: "boton", 7 and "es" give "boton07es".
std::string listadobaile::rowName(std::string_view family, int k, std::string_view suffix) {
  return numberedName(family, k) + std::string(suffix);
}

listadobaile::listadobaile(plat::Platform& platform, DanceList& list, const ListDrags& drags)
    : plat::Clip("listadobailes", 1), platform_(platform), list_(list), drags_(drags) {
  setArt("dance_list");
  for (int k = 1; k <= kRows; ++k) {
    Row& row = rows[std::size_t(k)];
    // Row 1 stands at y 24 and row 20 at 784; with its 36 px buttons the last row ends at 820,
    // inside the view's height of 837.
    const double y = kFirstRowY + kRowHeight * (k - 1);
    // The view takes ownership of the button; the row keeps a plain pointer, good only while the
    // view holds that child.
    auto button = [&](std::string name, plat::Rect at, std::uint32_t look) {
      auto made = std::make_unique<plat::Button>(std::move(name));
      made->setFill(look);
      return &addChild(std::move(made), at);
    };
    row.botone = button(rowName("boton", k, "e"), {kCursorX, y, kCursorWidth, kButtonHeight}, kCursorLook);
    row.boton = button(rowName("boton", k), {kLabelX, y, kLabelWidth, kButtonHeight}, kLabelButtonLook);
    row.botones = button(rowName("boton", k, "es"), {kRepeatX, y, kRepeatWidth, kButtonHeight}, kRepeatLook);
    row.botone->setArt("row_cursor");
    row.boton->setArt("row_label");
    row.botones->setArt("row_repeat");
    row.textodescriptivo = &overlay(*this, rowName("textodescriptivo", k), {kLabelX + 3, y + 4, kLabelWidth - 6, 28}, kLabelSize);
    row.textodescriptivo->setText("...");
    row.repetiraudiotext = &overlay(*this, rowName("repetiraudiotext", k), {kRepeatX + 5, y + 4, 28, 28}, kLabelSize);
    auto mark = std::make_unique<plat::Clip>(rowName("infinito", k), 1);
    mark->setFill(kMarkLook);
    mark->setArt("infinity");
    mark->setMouseEnabled(false);
    // The mark spans x 372 to 396, right of the count and still on the repetition button, which
    // ends at 400.
    row.infinito = &addChild(std::move(mark), {kRepeatX + 28, y + 12, 24, 12});
  }
  auto icons = std::make_unique<plat::Clip>("editariconos", 1);
  icons->setFill(0xf2e6d060);
  icons->setArt("edit_icons");
  icons->setMouseEnabled(false);
  editariconos = &addChild(std::move(icons), {kCursorX, 2, kCursorWidth, 18});
  // Must come last: it copies a colour from row 1's label and attaches handlers to the buttons
  // made above.
  setUp();
}

void listadobaile::setUp() {
  plat::EventLoop& loop = platform_.loop;
  loop.onFrame([this] { onEnterFrame(); });
  // All three states begin as copies of row 1's transform, so whatever the lines below do not set
  // stays as the label had it.
  ponercolor = quitarcolor = ponercoloramarillo = rows[1].textodescriptivo->colorTransform();
  setMultipliers(ponercolor, kSelectedMultiplier);
  setMultipliers(quitarcolor, kNotSelectedMultiplier);
  ponercoloramarillo.redMultiplier = 1;
  ponercoloramarillo.greenMultiplier = 0;
  ponercoloramarillo.blueMultiplier = 0.3;
  ponercoloramarillo.alphaMultiplier = 1;
  constexpr auto Press = plat::MouseEventType::Press;
  constexpr auto Click = plat::MouseEventType::Click;
  constexpr auto DoubleClick = plat::MouseEventType::DoubleClick;
  for (int k = 1; k <= kRows; ++k) rows[std::size_t(k)].botone->on(Click, [this, k](plat::MouseEvent&) { action(k); });
  for (int k = 1; k <= kRows; ++k) {
    rows[std::size_t(k)].boton->setDoubleClickEnabled(true);
    rows[std::size_t(k)].botones->setDoubleClickEnabled(true);
  }
  for (int k = 1; k <= kRows; ++k)
    rows[std::size_t(k)].boton->on(DoubleClick, [this, k](plat::MouseEvent&) { reproducirdesde(k); });
  // The presses of a double click count too, but bajar assigns rather than adds: 1 goes to 2, then
  // 3, then 0.
  for (int k = 1; k <= kRows; ++k) rows[std::size_t(k)].botones->on(Press, [this, k](plat::MouseEvent&) { subir(k); });
  for (int k = 1; k <= kRows; ++k)
    rows[std::size_t(k)].botones->on(DoubleClick, [this, k](plat::MouseEvent&) { bajar(k); });
  loop.onFrame([this] { siempreaqui2(); });
}

void listadobaile::action(int k) { list_.cambiadodelistado = k; }

// From 0, for ever, one press gives 1, so a single press also ends endless repetition.
void listadobaile::subir(int k) { ++list_.repetiraudio[std::size_t(k)]; }

// Plays done start at 1 and so do not match a wanted 0: scheduleNextTake keeps choosing the same
// slot.
void listadobaile::bajar(int k) { list_.repetiraudio[std::size_t(k)] = 0; }

void listadobaile::reproducirdesde(int k) { list_.reproducirdesde(k); }

void listadobaile::onEnterFrame() {
  // Subtracting the grab offset keeps the grabbed point under the pointer: pointer at 500 and
  // offset 120 put the view at 380.
  if (drags_.dragged(ListDrags::kDanceListDrag)) setY(platform_.stage.root().mouseY() - drags_.grabOffset());
  const bool expanded = list_.listadobailedesplegado;
  // Clamps on every frame, dragged or not, so it also bounds positions set elsewhere: an add at
  // slot 20 asks for 760 - 800 = -40 and the collapsed list ends at 60.
  setY(expanded ? std::clamp(y(), kExpandedTop, kExpandedBottom) : std::clamp(y(), kCollapsedTop, kCollapsedBottom));
  editariconos->setVisible(!expanded);
}

void listadobaile::siempreaqui2() {
  const DanceList& r = list_;
  const bool idle = r.idle();
  for (int k = 1; k <= kRows; ++k) {
    const auto slot = std::size_t(k);
    Row& row = rows[slot];
    row.repetiraudiotext->setVisible(r.audioinfo[slot] != "vacio");
    row.infinito->setVisible(r.repetiraudio[slot] == 0);
    // Hidden while a dance plays, so the plays wanted can be changed here only in an idle list.
    row.botones->setVisible(idle);
    // After slot 20 is filled the cursor is 21, which matches no row, so none is highlighted.
    const bool cursor = idle && r.cambiadodelistado == k;
    row.textodescriptivo->setColorTransform(cursor ? ponercoloramarillo : r.sonando[slot] ? ponercolor : quitarcolor);
    row.textodescriptivo->setText(r.textodescriptivo[slot]);
    row.repetiraudiotext->setText(std::to_string(r.repetiraudio[slot]));
  }
}

// The button sits centred in the 368 by 62 frame: (368 - 150) / 2 = 109 and (62 - 46) / 2 = 8. Its
// handler keeps a reference to the list, which must outlive it.
MarcoMovil_36::MarcoMovil_36(DanceList& list) : plat::Clip("marcomovil", 1) {
  setArt("moving_frame");
  auto button = std::make_unique<plat::Button>("bajarmovil", "Bajar");
  button->setFill(0xd98c1fC0);
  button->setArt("control_button");
  bajarmovil = &addChild(std::move(button), {109, 8, 150, 46});
  bajarmovil->on(plat::MouseEventType::Press, [&list](plat::MouseEvent&) { list.bajarelmovil(); });
}

}  // namespace velzora
