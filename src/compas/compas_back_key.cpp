// The back key in the compás player: it closes the top layer the player
// shows, and with nothing open leads to the home screen.
#include "compas/compas_player.h"
#include "compas/compas_side_menu.h"
#include "compas/loop_patterns.h"

namespace velzora {
namespace {

// The palo list stands here while it shows; elsewhere it is off-stage.
constexpr double kPaloListX = 170;

}  // namespace

bool CompasPlayer::backLeadsHome() {
  return reloj == 1 && !menu_.menusube && !patterns_.loopactivado && !metronomoactivado &&
         paloListButton("botonalegrias")->x() == kPaloListX;
}

void CompasPlayer::closeOnBack() {
  if (reloj == 1 && !menu_.menusube && !patterns_.loopactivado) {
    allSound_.stopAllSound();
    ocultarmetronomo();
    mostrarpalo();
  }
  if (reloj == 1 && !menu_.menusube && patterns_.loopactivado) {
    allSound_.stopAllSound();
    ocultarloops();
    patterns_.loopactivado = false;
    patterns_.mas->setVisible(true);
  }
  if (menu_.menusube && reloj == 2) {
    menu_.menusube = false;
    return;
  }
  if (menu_.menusube) menu_.menusube = false;
  if (reloj == 2) ocultarreloj();
  if (maspalos->visible()) maspalos->setVisible(false);
}

}  // namespace velzora
