#pragma once
// The compás player: palo list, accompaniments and metronome accents, play and stop, beat clocks, side menu and further palos.

#include <array>
#include <cstddef>
#include <string_view>

#include "compas/beat_clocks.h"
#include "compas/compas_menu.h"
#include "compas/compas_surroundings.h"
#include "compas/further_palos.h"
#include "compas/nube.h"
#include "compas/play_stop.h"
#include "loopplayer/loop_player.h"
#include "loopplayer/palo_table.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "services/all_sound.h"
#include "services/colour_states.h"

namespace velzora {

struct CompasSideMenu;
struct LoopPatterns;

struct CompasPlayer {
  // The player sets what `player` plays and starts and stops it; it opens
  // and closes the pattern panels of `patterns`.
  CompasPlayer(plat::Platform& platform, AllSound& allSound, LoopPlayer& player, LoopPatterns& patterns,
               CompasSideMenu& menu, const ColourStates& colours, const CompasSurroundings& around);

  // Creates this part's objects on the main screen, in z-order.
  void buildCompasObjects();

  // ---- Shared state (start values come from the start-up stages) ----------
  bool palosactivados = false;  // the palo list, Bulerías submenu or further-palos list shows
  bool metronomoactivado = false;
  int reloj = 0;        // 1 no beat clock called up, 2 called up
  int tiemporeloj = 0;  // start switch of the beat-clock clips

  // ---- Objects of the main screen ------------------------------------------
  // Title and palo list.
  plat::TextField* Titulo = nullptr;
  Nube* NubeNegra = nullptr;
  plat::Button* BotonPalo = nullptr;
  plat::Clip* barramenupalo = nullptr;
  // The entries of the palo list and of the Bulerías submenu, each a button
  // under a label (kPaloListEntries, kBuleriasEntries); by the button's or
  // the label's name.
  static constexpr std::size_t kPaloListSize = palosOf(PaloRoute::List) + 1;  // and the Bulerías entry
  static constexpr std::size_t kBuleriasSize = palosOf(PaloRoute::Submenu);
  plat::Button* paloListButton(std::string_view name) const;
  plat::Clip* paloListLabel(std::string_view name) const;
  // Accompaniment.
  plat::Button* BotonPalmas = nullptr;
  plat::Button* BotonCajon = nullptr;
  plat::Button* BotonNudillos = nullptr;
  plat::Button* BotonPalmasyCajon = nullptr;
  plat::Clip* FondoPalmasyCajon = nullptr;  // the tile's place while the palo offers no palmas y cajón
  plat::Clip* IconoPalmass = nullptr;
  plat::Clip* IconoPalmass2 = nullptr;
  plat::Clip* IconoCajons = nullptr;
  plat::Clip* IconoNudilloss = nullptr;
  plat::Clip* IconoPalmasyCajons = nullptr;
  plat::TextField* textocajon = nullptr;
  std::array<plat::TextField*, 4> textovelzora{};  // 1-based captions of the other buttons
  // Metronome accents, 1-based.
  std::array<plat::Button*, 5> BotonAcento{};
  std::array<plat::Clip*, 5> Imagen2Acento{};
  plat::Clip* TextoAcento2 = nullptr;
  // Play and stop.
  Play* movieplay = nullptr;
  Stop* moviestop = nullptr;
  // Beat clocks.
  Reloj12* Relojitode12 = nullptr;
  Reloj3* Relojitode3 = nullptr;
  Reloj4* Relojitode4 = nullptr;
  Reloj5* Relojitode5 = nullptr;
  // Further palos.
  MasPalos_190* maspalos = nullptr;

  // What start-up gives: the palo list shows, no clock called up; the
  // clocks' start switch on.
  void setListStartValues();
  void setClockStartValues();
  // The main screen's first looks: the player's stopped and hidden objects
  // hidden, the panels and the metronome closed, the palo list shown; then,
  // once the colour states are set, every icon but palmas y cajón's and the
  // first accent's unselected.
  void showStartLooks();
  void greyStartIcons();

  // ---- Palo list (handlers of a press unless said otherwise) --------------
  void mostrarpalo();   // shows the palo list
  void mostrarpalos();  // press on BotonPalo
  void ocultarpalos();
  void iramenubulerias();  // press on botonbulerias
  void ocultarbulerias();
  void iramaspalos();  // press on Botonmaspalos
  void ocultarloops();
  void ocultarmetronomo();
  void ocultarreloj();
  // A palo handler: loads the palo of `entry` into the player, from its
  // entry of the palo list or the Bulerías submenu, or from the further palos.
  void cargarpalo(const PaloEntry& entry);

  // ---- Accompaniment and metronome ----------------------------------------
  void palmas();        // click on BotonPalmas
  void cajon();         // click on BotonCajon
  void nudillos();      // click on BotonNudillos
  void palmasycajon();  // click on BotonPalmasyCajon; release over BotonPalo
  void mostrarmetronomo();  // press on BotonMetronomo
  void acento(int n);       // press on BotonAcento[n], n 1..4
  void playdesdeacento();   // release over any BotonAcento

  // ---- Play, stop and beat clocks -----------------------------------------
  void playaction();    // click on movieplay's button (wired by Play itself)
  void stopaction();    // click on moviestop's button (wired by Stop itself)
  void mostrarreloj();  // press on BotonReloj
  void cambiarreloj();  // click on a clock's button (wired by the clocks)
  // Release over the speed fader's knob: a playing loop starts again at the
  // knob's tempo; false while stopped, when the release changes nothing.
  bool restartOnKnobRelease();

  // ---- Screen refresher ---------------------------------------------------
  void siemprehome();   // every display frame, second of the root's loops

  // ---- Wiring and the switches of mode ------------------------------------
  // Registers the listeners of the palo list, accompaniments, accents and
  // the side menu's entries.
  void listenToControls();
  // Shows or hides the palo button, title, accompaniments and menu opener.
  void showWidgets(bool shown);
  // Into the compás player: play and stop wait for a palo, the widgets show.
  void showForCompasPlayer();
  // Into the dance builder: its widgets and panels go, the submenu and the
  // clocks off-stage.
  void hideForDanceBuilder();
  // The back key: whether it leads to the home screen (nothing of the player
  // is open and the palo list shows), then the closing of the top layer.
  bool backLeadsHome();
  void closeOnBack();

 private:
  void elegirinstrumento(bool LoopSelection::*flag);
  void buildPaloList(plat::Container& stage);
  void buildAccompaniment(plat::Container& stage);
  void buildAccents(plat::Container& stage);
  void buildPlayerControls(plat::Container& stage);

  plat::Platform& platform_;
  AllSound& allSound_;
  LoopPlayer& player_;
  LoopPatterns& patterns_;
  CompasSideMenu& menu_;
  std::array<plat::Button*, kPaloListSize> listButtons_{};
  std::array<plat::Clip*, kPaloListSize> listLabels_{};
  std::array<plat::Button*, kBuleriasSize> buleriasButtons_{};
  std::array<plat::Clip*, kBuleriasSize> buleriasLabels_{};
  const ColourStates& colours_;
  CompasSurroundings around_;
};

}  // namespace velzora
