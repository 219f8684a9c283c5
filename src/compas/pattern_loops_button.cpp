/*
 * A tap looks up the panel for the palo now loaded, opens it with no pattern marked, and then
 * hides the button itself.
 */
#include "compas/pattern_loops_button.h"

#include <memory>

#include "compas/pattern_table.h"
#include "compas/loop_patterns.h"
#include "loopplayer/loop_player.h"

namespace velzora {

Mas_136::Mas_136(LoopPatterns& patterns, const LoopPlayer& player, std::shared_ptr<plat::LocalStore>& store)
    : plat::Clip("mas", 1), patterns_(patterns), player_(player), store_(store) {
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
  const int panel = patternFamilyPanel(player_.palo);
  // The test comes before the cast: a negative index would turn into a huge one and make at()
  // throw.
  if (panel >= 0) {
    LoopsPanel* opened = patterns_.loopPanels().at(static_cast<std::size_t>(panel));
    opened->quitarcolores();
    opened->setVisible(true);
  }
  // store_ refers to the owner's pointer, so a store put there after construction is the one used;
  // it must be set before a tap.
  store_->set("aviso01mostrado", true);
  store_->flush();
  setVisible(false);
  patterns_.loopactivado = true;
}

}  // namespace velzora
