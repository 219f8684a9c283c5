#include "compas/compas_player.h"


namespace velzora {

CompasPlayer::CompasPlayer(plat::Platform& platform, AllSound& allSound, LoopPlayer& player, LoopPatterns& patterns,
                           CompasSideMenu& menu, const ColourStates& colours, const CompasSurroundings& around)
    : platform_(platform),
      allSound_(allSound),
      player_(player),
      patterns_(patterns),
      menu_(menu),
      colours_(colours),
      around_(around) {}

void CompasPlayer::setListStartValues() {
  metronomoactivado = false;
  palosactivados = true;
  reloj = 1;
}

void CompasPlayer::setClockStartValues() { tiemporeloj = 1; }

void CompasPlayer::buildCompasObjects() {
  plat::Container& stage = platform_.stage.root();
  buildPaloList(stage);
  buildAccompaniment(stage);
  buildAccents(stage);
  buildPlayerControls(stage);
}

}  // namespace velzora
