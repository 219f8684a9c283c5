// The side menu's slide and the screen refresher.

#include <array>

#include "compas/compas_layout.h"
#include "compas/compas_player.h"
#include "services/side_menu_margin.h"

namespace velzora {

void CompasPlayer::mostrarmenu() {
  menusube = true;
  botonquitarmenu->setX(kCloserOpenX);
}

void CompasPlayer::quitarmenu() {
  menusube = false;
  botonquitarmenu->setX(kCloserClosedX);
}

void CompasPlayer::animatemenu() {
  const std::array<plat::Button*, 4> entries{BotonMetronomo, BotonReloj, Botonmaspalos, BotonHome1};
  showSideMenuMargin(*instanciamenu, menusube);
  if (menusube && instanciamenu->x() > kMenuOpenLimitX) {
    instanciamenu->setX(instanciamenu->x() - kMenuStep);
    for (auto* entry : entries) entry->setX(kMenuEntriesShownX);
  }
  if (!menusube && instanciamenu->x() < kMenuClosedX) {
    instanciamenu->setX(instanciamenu->x() + kMenuStep);
    botonquitarmenu->setX(kCloserSlidingX);
    for (auto* entry : entries) entry->setX(kMenuEntriesParkedX);
    around_.volumeFader()->setVisible(false);
  }
}

void CompasPlayer::siemprehome() {
  if ((menusube && instanciamenu->x() < kMenuOpenLimitX) ||
      (around_.otherMenuOpening && around_.otherMenu()->x() < kMenuOpenLimitX))
    around_.volumeFader()->setVisible(true);

  if (player_.palo == 0) {
    // Soleá's own set: no palmas y cajón, a second palmas icon in the cajón's place.
    BotonPalmasyCajon->setVisible(false);
    IconoPalmasyCajons->setColorTransform(colours_.quitarcolordeltodo);
    IconoCajons->setVisible(false);
    IconoPalmass2->setVisible(true);
  } else {
    IconoPalmass2->setVisible(false);
    textocajon->setText("Cajón");
  }
  TextoAcento2->setVisible(metronomoactivado);
}

}  // namespace velzora
