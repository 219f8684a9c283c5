// The drawings of the dance builder's controls that the shell lays out, and
// of its lists and panels where their own classes bring none.

#include "root/app_root.h"
#include "root/shell.h"

namespace velzora {

void Shell::dressDanceBuilderControls() {
  AppRoot& r = root();
  r.FolderImage->setArt("folder");
  r.comienzos->setArt("start_hint");
  for (plat::Button* control : {r.botondeletelistado, r.botonsavelistado}) control->setArt("control_button");
  r.botonplay->setArt("control_stop");
  r.Iconoplaylistado->setArt("control_mark_play");
  r.iconodelete->setArt("control_mark_delete");
  r.iconodisquito->setArt("control_mark_save");
  r.sombraarribacuandotoca->setArt("top_shadow");
}

}  // namespace velzora
