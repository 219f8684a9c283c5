// The home screen's entries and the switches between the two modes.
#include "root/shell.h"
#include "root/shell_screens.h"

namespace velzora {

// The loops hint stays through both modes, just under the given object: in
// the compás player its side menu's shade, so the open menu lies over it; in
// the dance builder its lowest panel, so the information panel, the
// my-dances panel, the karaoke, the solo-compás panel and the side menu all
// lie over it and keep their controls.
void ShellScreens::layHintUnder(const plat::DisplayObject& cover) {
  plat::Container& stage = *aviso01->parent();
  std::size_t under = stage.getChildIndex(&cover);
  if (stage.getChildIndex(aviso01) < under) --under;
  stage.setChildIndex(aviso01, under);
}

// The logo marks the compás player on screen.
void ShellScreens::showMode(AppMode mode) {
  logo->setVisible(mode == AppMode::CompasPlayer);
  parts_.shell.screen.enter(mode);
}

// Everything after hiding the home screen, shared by both ways into the
// compás player.
void ShellScreens::showCompasPlayer() {
  const ShellParts& r = parts_;
  tapatablao->setVisible(true);
  layHintUnder(*r.compasSideMenu.botonquitarmenu);
  r.compasPlayer.mostrarpalo();
  showMode(AppMode::CompasPlayer);
  r.compasPlayer.showForCompasPlayer();
}

void ShellScreens::iravelzora() {
  homemovieclip->setVisible(false);
  showCompasPlayer();
}

void ShellScreens::preparartablao() {
  const ShellParts& r = parts_;
  homemovieclip->setVisible(false);
  tapatablao->setVisible(false);
  layHintUnder(*r.styleBrowser.InfoCantes);
  r.compasPlayer.ocultarpalos();
  r.loopPlayer.fader1->setVisible(false);
  r.loopPatterns.mas->setVisible(false);
  showMode(AppMode::Tablao);
  r.compasPlayer.hideForDanceBuilder();
  r.styleBrowser.hideStyleLists();
}

void ShellScreens::irapalosolea() { enterDanceBuilder(TablaoPalo::Solea, "Solea"); }
void ShellScreens::irapaloalegrias() { enterDanceBuilder(TablaoPalo::Alegrias, "Alegrías"); }

// A dance of the other palo is no dance of this one: the list empties.
void ShellScreens::enterDanceBuilder(TablaoPalo palo, const char* title) {
  const ShellParts& r = parts_;
  preparartablao();
  if (r.shell.palocantes != palo) r.danceList.deletelistado();
  r.shell.palocantes = palo;
  titulotablao->setText(title);
  r.styleBrowser.showFirstList(palo);
}

void ShellScreens::irahome() {
  const ShellParts& r = parts_;
  r.shell.stopAllSound();
  r.compasPlayer.ocultarmetronomo();
  r.compasPlayer.metronomoactivado = false;
  r.loopPatterns.fader->setVisible(false);
  r.shell.menusubeVantal = false;
  r.compasSideMenu.menusube = false;
  r.styleBrowser.closeClipInfo();
  tapatablao->setVisible(true);
  r.danceList.setIdle(true);
  r.karaoke.hideKaraoke();
  tutoriales->setVisible(false);
  homemovieclip->setVisible(true);
  r.compasPlayer.maspalos->setVisible(false);
}

}  // namespace velzora
