// The palo list, the Bulerías submenu, the palo handlers and the hide
// operations that the other screens share.

#include <array>

#include "compas/compas_player.h"
#include "compas/compas_side_menu.h"
#include "compas/loop_patterns.h"
#include "compas/compas_layout.h"
#include "loopplayer/palo_table.h"

namespace velzora {

// The hide calls come first because ocultarbulerias also runs ocultarpalos, which parks this very
// list and clears palosactivados. Set before them, the flag and the positions would be undone.
void CompasPlayer::mostrarpalo() {
  patterns_.mas->setVisible(false);
  ocultarbulerias();
  ocultarloops();
  ocultarmetronomo();
  ocultarreloj();
  metronomoactivado = false;
  palosactivados = true;
  NubeNegra->setX(kNubeOverList);
  for (std::size_t i = 0; i < kPaloListSize; ++i) {
    listButtons_[i]->setX(kPaloListShownX);
    listLabels_[i]->setX(kPaloListShownX);
  }
  movieplay->setVisible(false);
  moviestop->setVisible(false);
  player_.fader1->setVisible(false);
  Titulo->setText("Palos");
  allSound_.stopAllSound();
}

void CompasPlayer::mostrarpalos() {
  mostrarpalo();
  IconoPalmasyCajons->setColorTransform(colours_.ponercolor);
}

// Also brings back the cajón icon and the palmas y cajón button, so the next palo starts with both
// showing. Callers that go on to show a list must set palosactivados again.
void CompasPlayer::ocultarpalos() {
  for (std::size_t i = 0; i < kPaloListSize; ++i) {
    listButtons_[i]->setX(kPaloListParkedX);
    listLabels_[i]->setX(kPaloListParkedX);
  }
  IconoCajons->setVisible(true);
  BotonPalmasyCajon->setVisible(true);
  palosactivados = false;
}

// The submenu counts as a palo list, so the flag that ocultarpalos has just cleared is set again
// at the end; Menu shows its clock marker by it.
void CompasPlayer::iramenubulerias() {
  ocultarpalos();
  Titulo->setText("Bulerías");
  for (std::size_t i = 0; i < kBuleriasSize; ++i) {
    buleriasButtons_[i]->setX(kBuleriasButtonShownX);
    buleriasLabels_[i]->setX(kBuleriasLabelShownX);
  }
  palosactivados = true;
}

void CompasPlayer::ocultarbulerias() {
  for (std::size_t i = 0; i < kBuleriasSize; ++i) {
    buleriasButtons_[i]->setX(kBuleriasParkedX);
    buleriasLabels_[i]->setX(kBuleriasParkedX);
  }
  ocultarpalos();
}

void CompasPlayer::iramaspalos() {
  allSound_.stopAllSound();
  patterns_.mas->setVisible(false);
  player_.fader1->setVisible(false);
  movieplay->setVisible(false);
  moviestop->setVisible(false);
  ocultarloops();
  ocultarbulerias();
  metronomoactivado = false;
  palosactivados = true;
  ocultarmetronomo();
  ocultarreloj();
  maspalos->setVisible(true);
  menu_.menusube = false;
  Titulo->setText("Palos");
}

// Takes an entry from either list or submenu: it loads the rhythm, lights an icon, clears the
// lists and shows Play without starting the sound.
void CompasPlayer::cargarpalo(const PaloEntry& entry) {
  player_.load(rhythmOf(entry));
  // Entries are compared by address, so `entry` must be the table's own object; a copy of Soleá
  // would take the other branch.
  if (&entry == &paloEntry(PaloIndex::Solea)) {
    // Soleá's cajón button plays sordas, under a second palmas icon.
    IconoPalmass->setColorTransform(colours_.ponercolor);
    IconoPalmass2->setColorTransform(colours_.quitarcolor);
    textocajon->setText("Sordas");
  } else {
    IconoPalmasyCajons->setColorTransform(colours_.ponercolor);
  }
  Titulo->setText(std::string(entry.title));
  NubeNegra->setX(kNubeAside);
  if (entry.route == PaloRoute::Submenu) {
    ocultarbulerias();
    allSound_.stopAllSound();
  } else {
    ocultarpalos();
  }
  player_.fader1->setVisible(true);
  movieplay->setVisible(true);
  // Shown here but not hidden for palos without loops; mostrarpalo and iramaspalos have hidden it
  // before a list shows.
  if (entry.showsLoopsButton) patterns_.mas->setVisible(true);
  if (entry.showsHint) around_.showLoopsHint();
}

// The flag falls with the panels, since the back key reads it to decide whether a loop panel is
// what it should close.
void CompasPlayer::ocultarloops() {
  for (auto* panel : patterns_.loopPanels()) panel->setVisible(false);
  patterns_.loopactivado = false;
}

// Only moves the accents. metronomoactivado and the chosen accent stay as they are, so a caller
// leaving the metronome clears the flag itself.
void CompasPlayer::ocultarmetronomo() {
  for (int n = 1; n <= 4; ++n) {
    BotonAcento[std::size_t(n)]->setY(kAccentsParkedY);
    Imagen2Acento[std::size_t(n)]->setY(kAccentsParkedY);
  }
}

// A `reloj` of 1 means no clock is called up, 2 that one is. All four are parked without asking
// which one shows, and the screen may sleep again.
void CompasPlayer::ocultarreloj() {
  reloj = 1;
  for (BeatClock* clock : std::array<BeatClock*, 4>{Relojitode3, Relojitode4, Relojitode12, Relojitode5})
    clock->setX(kClocksParkedX);
  platform_.device.setKeepAwake(false);
}

}  // namespace velzora
