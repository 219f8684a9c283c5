// The dance list's objects on the main screen, in z-order: the list view
// and its window, the pictures over an empty list, the lowering frame, the
// top shade, the play, clear and save buttons with their marks, and the menu
// icon; and, over the screens, the volume fader.
#include <memory>

#include "dancelist/dance_list.h"
#include "services/palette.h"
#include "services/placer.h"

namespace velzora {
namespace {

// The dance list rests at x 76, y 633, 550 by 837.
constexpr plat::Rect kDanceList{76, 633, 550, 837};
constexpr plat::Rect kDanceListWindow{76, 633, 550, 420};
constexpr double kControlRowY = 1066;
constexpr double kControlHeight = 60;

// The idle marker's word, where the control's own label stands.
void playCaption(plat::Clip& marker) {
  auto& field = marker.addChild(std::make_unique<plat::TextField>("rotulo"));
  field.setText("Play");
  field.setFontSize(25);
  field.setAlign(plat::TextAlign::Center);
  field.setMouseEnabled(false);
  field.setX(marker.width() * 0.06);
  field.setWidth(marker.width() * 0.88);
  field.setHeight(marker.height());
}

}  // namespace

void DanceList::buildDanceListObjects(Placer& place, const DanceListNeighbours& neighbours) {
  neighbours_ = neighbours;
  listadobailes = place.add(std::make_unique<listadobaile>(uses_.platform, *this, uses_.drags), kDanceList,
                            0x2b2b2bFF);
  MascaraListadoBaile = place.clip("MascaraListadoBaile", kDanceListWindow, 0xFFFFFFFF);
  // Over an empty list, in the room between the style list and the rows.
  FolderImage = place.decoration("FolderImage", {120, 490, 110, 86}, kIconColour);
  FolderImage->setArt("folder");
  comienzos = place.decoration("comienzos", {244, 503, 370, 60}, kIconColour);
  comienzos->setArt("start_hint");
  caption(*comienzos, "Añade tu primer estilo", 22);
  // Under the list's window, below the volume fader's place: it covers no row.
  marcomovil = place.add(std::make_unique<MarcoMovil_36>(*this), {110, 986, 368, 62}, 0x1e140eFF);
  sombraarribacuandotoca = place.decoration("sombraarribacuandotoca", {0, 0, 640, 90}, 0x00000080);
  sombraarribacuandotoca->setArt("top_shadow");

  // The play control shows stop; while the list is idle its idle marker lies
  // over it and shows play, and the tap goes through to the control.
  botonplay = place.button("botonplay", "Stop", {14, kControlRowY, 110, kControlHeight}, kControlColour);
  botonplay->setArt("control_stop");
  Iconoplaylistado = place.decoration("Iconoplaylistado", {14, kControlRowY, 110, kControlHeight}, kIconColour);
  Iconoplaylistado->setArt("control_mark_play");
  playCaption(*Iconoplaylistado);
  botondeletelistado = place.button("botondeletelistado", "Borrar", {134, kControlRowY, 110, kControlHeight}, kControlColour);
  botondeletelistado->setArt("control_button");
  iconodelete = place.decoration("iconodelete", {134, kControlRowY - 10, 110, 8}, kIconColour);
  iconodelete->setArt("control_mark_delete");
  botonsavelistado = place.button("botonsavelistado", "Guardar", {254, kControlRowY, 110, kControlHeight}, kControlColour);
  botonsavelistado->setArt("control_button");
  iconodisquito = place.decoration("iconodisquito", {254, kControlRowY - 10, 110, 8}, kIconColour);
  iconodisquito->setArt("control_mark_save");
  iconomenu = place.decoration("iconomenu", {14, 20, 60, 60}, kIconColour);
  iconomenu->setArt("menu_opener");
}

void DanceList::buildVolumeFader(Placer& place) {
  // The track starts at stage x 256, where its taps are measured from.
  fader2 = place.add(std::make_unique<FaderVolumen_208>(uses_.platform, *this),
                     {FaderVolumen_208::kTrackStageX, 905, 300, 70}, 0x3a3a3aE0);
  fader2->setArt("volume_fader");
}

}  // namespace velzora
