// The compás player's screen refresher.

#include "compas/compas_layout.h"
#include "compas/compas_player.h"
#include "compas/compas_side_menu.h"

namespace velzora {

void CompasPlayer::siemprehome() {
  if (menu_.openedOut() || (around_.otherMenuOpening && around_.otherMenu()->x() < kMenuOpenLimitX))
    around_.volumeFader()->setVisible(true);

  if (player_.palo == LoopCode::Solea) {
    // Soleá's own set: no palmas y cajón, a second palmas icon in the cajón's place.
    BotonPalmasyCajon->setVisible(false);
    IconoPalmasyCajons->setColorTransform(colours_.quitarcolordeltodo);
    IconoCajons->setVisible(false);
    // Only beside the other instrument icons, which show in the compás
    // player's mode alone: a lone palmas icon over the dance builder means nothing.
    IconoPalmass2->setVisible(around_.screen.mode() == AppMode::CompasPlayer);
  } else {
    // The cajón drawing takes back the place the second palmas icon held.
    if (IconoPalmass2->visible()) IconoCajons->setVisible(true);
    IconoPalmass2->setVisible(false);
    textocajon->setText("Cajón");
  }
  TextoAcento2->setVisible(metronomoactivado);
}

}  // namespace velzora
