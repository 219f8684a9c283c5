/*
 * Builds the compás player's stage objects and gives them their start state, with the palo list on
 * show. The build has to come before the start looks and the greying, which use the objects'
 * pointers unchecked. The flags set here are shared with the other views, the side menu and the
 * beat clocks.
 */
#include "compas/compas_player.h"

#include "compas/loop_patterns.h"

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

// With 1, a clock's first frame lets the clip run on; with another value it holds there.
void CompasPlayer::setClockStartValues() { tiemporeloj = 1; }

void CompasPlayer::showStartLooks() {
  plat::DisplayObject* const hidden[] = {TextoAcento2, maspalos, player_.fader1, moviestop, movieplay, patterns_.mas};
  for (plat::DisplayObject* object : hidden) object->setVisible(false);
  ocultarloops();
  ocultarmetronomo();
  // Last, because it puts the list in place after everything else is hidden.
  mostrarpalo();
}

// Accent 1 is left out and keeps its colour, in line with mostrarmetronomo, which switches that
// accent on.
void CompasPlayer::greyStartIcons() {
  plat::DisplayObject* const icons[] = {IconoNudilloss,   IconoPalmass,     IconoCajons,
                                        Imagen2Acento[2], Imagen2Acento[3], Imagen2Acento[4]};
  for (plat::DisplayObject* icon : icons) icon->setColorTransform(colours_.quitarcolor);
}

void CompasPlayer::buildCompasObjects() {
  plat::Container& stage = platform_.stage.root();
  buildPaloList(stage);
  buildAccompaniment(stage);
  buildAccents(stage);
  buildPlayerControls(stage);
}

}  // namespace velzora
