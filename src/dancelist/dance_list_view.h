#pragma once
// The dance list view: the 20 slots one under the other, row 1 at the top.
// Each row has a label button (a double click plays the dance from the row),
// a cursor button (the next added clip fills the row), a repetition button
// (one more play; a double click: for ever), the slot's label, its number of
// plays and an infinity mark. The view drags and clamps itself, and shows
// the slots' state on every frame; it keeps nothing of the slots itself.

#include <array>
#include <string>

#include "dancelist/dance_list_state.h"
#include "platform/display.h"
#include "platform/platform.h"

namespace velzora {

struct DanceList;
struct ListDrags;

class listadobaile : public plat::Clip {
 public:
  static constexpr int kRows = DanceListState::kSlots;
  static constexpr double kRowHeight = 40;
  // The bounds of the view's y: collapsed while the list is edited,
  // expanded while a dance plays.
  static constexpr double kCollapsedTop = 60, kCollapsedBottom = 635;
  static constexpr double kExpandedTop = -170, kExpandedBottom = 85;

  // While `drags` says the shell drags the view, it follows the pointer.
  listadobaile(plat::Platform& platform, DanceList& list, const ListDrags& drags);

  struct Row {
    plat::Button* boton = nullptr;            // label button
    plat::Button* botone = nullptr;           // cursor button
    plat::Button* botones = nullptr;          // repetition button
    plat::TextField* textodescriptivo = nullptr;
    plat::TextField* repetiraudiotext = nullptr;
    plat::Clip* infinito = nullptr;
  };
  // Rows 1..20 (index 0 unused).
  std::array<Row, kRows + 1> rows{};
  plat::Clip* editariconos = nullptr;

  // The view's colour states: a playing slot, a slot not playing, and the
  // cursor row while the list is idle.
  plat::ColorTransform ponercolor;
  plat::ColorTransform quitarcolor;
  plat::ColorTransform ponercoloramarillo;

  // Row handlers (k = 1..20).
  void action(int k);           // click on the cursor button
  void subir(int k);            // press on the repetition button
  void bajar(int k);            // double click on the repetition button
  void reproducirdesde(int k);  // double click on the label button

  // Every display frame, in this order.
  void onEnterFrame();  // drag and clamp
  void siempreaqui2();  // the rows show the slots

  // The name of row k's object of a family: "boton" and 7 give "boton07".
  static std::string rowName(std::string_view family, int k, std::string_view suffix = {});

 private:
  void setUp();
  plat::Platform& platform_;
  DanceList& list_;
  const ListDrags& drags_;
};

// The lowering frame: shown while the collapsed list is raised; its button
// puts the list back down.
class MarcoMovil_36 : public plat::Clip {
 public:
  explicit MarcoMovil_36(DanceList& list);
  plat::Button* bajarmovil = nullptr;
};

}  // namespace velzora
