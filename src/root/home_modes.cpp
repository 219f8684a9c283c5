// The home screen's entries and the switches between the two modes.
#include "root/app_root.h"

namespace velzora {

void ShellScreens::showCompasWidgets(bool shown) {
  AppRoot& r = root();
  plat::DisplayObject* const widgets[] = {
      r.BotonPalo,         r.Titulo,         r.barramenupalo,  r.NubeNegra,   r.textovelzora[1],
      r.textovelzora[2],   r.textovelzora[3], r.textocajon,     r.BotonPalmas, r.BotonCajon,
      r.BotonPalmasyCajon, r.BotonNudillos,  r.IconoPalmass,   r.IconoPalmass2, r.IconoPalmasyCajons,
      r.IconoNudilloss,    r.IconoCajons,    r.botonmenu,      r.menu1,
  };
  for (plat::DisplayObject* widget : widgets) widget->setVisible(shown);
}

// Everything after hiding the home screen, shared by both ways into the
// compás player.
void ShellScreens::showCompasPlayer() {
  AppRoot& r = root();
  tapatablao->setVisible(true);
  r.mostrarpalo();
  logo->setVisible(true);
  r.movieplay->setVisible(false);
  r.moviestop->setVisible(false);
  showCompasWidgets(true);
}

void ShellScreens::iravelzora() {
  homemovieclip->setVisible(false);
  showCompasPlayer();
}

void ShellScreens::preparartablao() {
  AppRoot& r = root();
  homemovieclip->setVisible(false);
  tapatablao->setVisible(false);
  r.ocultarpalos();
  r.fader1->setVisible(false);
  r.mas->setVisible(false);
  logo->setVisible(false);
  r.moviestop->setVisible(false);
  r.movieplay->setVisible(false);
  showCompasWidgets(false);
  for (LoopsPanel* panel : r.loopPanels()) panel->setVisible(false);
  plat::DisplayObject* const parked[] = {
      r.TextoBuleriasal121, r.TextoBuleriasJerez1, r.TextoBuleriasGolpe1, r.botonbuleriasal12,
      r.botonbuleriasjerez, r.botonbuleriasalgolpe, r.Relojitode3,       r.Relojitode4,
      r.Relojitode5,        r.Relojitode12,
  };
  for (plat::DisplayObject* object : parked) object->setX(3000);
  plat::DisplayObject* const styleLists[] = {
      r.SoleaCante,     r.SoleaBaile,     r.SoleaGuitarra, r.SoleaCompas,
      r.AlegriasCante, r.AlegriasCompas, r.AlegriasBaile, r.AlegriasGuitarra,
  };
  for (plat::DisplayObject* list : styleLists) list->setVisible(false);
}

void ShellScreens::irapalosolea() {
  AppRoot& r = root();
  preparartablao();
  if (r.palocantes != 0) r.deletelistado();
  r.palocantes = 0;
  titulotablao->setText("Solea");
  r.SoleaCante->setVisible(true);
}

void ShellScreens::irapaloalegrias() {
  AppRoot& r = root();
  preparartablao();
  if (r.palocantes != 1) r.deletelistado();
  r.palocantes = 1;
  titulotablao->setText("Alegrías");
  r.AlegriasCompas->setVisible(true);
}

void ShellScreens::irahome() {
  AppRoot& r = root();
  root().stopAllSound();
  r.ocultarmetronomo();
  r.metronomoactivado = false;
  r.fader->setVisible(false);
  r.menusubeVantal = false;
  r.menusube = false;
  r.InfoCantes->setVisible(false);
  tapatablao->setVisible(true);
  r.Iconoplaylistado->setVisible(true);
  r.karaokealegrias->setVisible(false);
  r.karaokesolea->setVisible(false);
  tutoriales->setVisible(false);
  homemovieclip->setVisible(true);
  r.maspalos->setVisible(false);
}

}  // namespace velzora
