#include "compas/pattern_loops_button.h"

#include <memory>

#include "compas/pattern_table.h"
#include "root/app_root.h"

namespace velzora {

Mas_136::Mas_136(AppRoot& root) : plat::Clip("mas", 1), root_(root) {
  setWidth(130);
  setHeight(64);
  auto button = std::make_unique<plat::Button>("botonmas", "Loops");
  button->setWidth(130);
  button->setHeight(64);
  button->setFill(0xC2562AFF);
  button->setArt("tab_button");
  botonmas = &addChild(std::move(button));
  // A tap is a press and a release on the button: the platform's click.
  botonmas->on(plat::MouseEventType::Click, [this](plat::MouseEvent&) { mas(); });
}

void Mas_136::mas() {
  const int panel = patternFamilyPanel(root_.palo);
  if (panel >= 0) {
    LoopsPanel* opened = root_.loopPanels().at(static_cast<std::size_t>(panel));
    opened->quitarcolores();
    opened->setVisible(true);
  }
  root_.so->set("aviso01mostrado", true);
  root_.so->flush();
  setVisible(false);
  root_.loopactivado = true;
}

}  // namespace velzora
