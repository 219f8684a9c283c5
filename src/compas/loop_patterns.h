#pragma once
// The loop-pattern panels of eleven palos and the dance builder's solo-compás panel.

#include <array>

#include "compas/pattern_loops_button.h"
#include "compas/pattern_panel.h"
#include "compas/pattern_table.h"
#include "compas/compas_surroundings.h"
#include "compas/solo_compas_panel.h"
#include "platform/platform.h"
#include "services/all_sound.h"
#include "services/colour_states.h"

namespace velzora {

struct CompasPlayer;
struct LoopPlayer;

struct LoopPatterns {
  // A pattern loads into `player` and shows `compas`'s Stop.
  LoopPatterns(plat::Platform& platform, AllSound& allSound, LoopPlayer& player, CompasPlayer& compas,
               const ColourStates& colours, const CompasSurroundings& around);

  // Creates this part's objects on the main screen, in z-order.
  void buildPatternPanels();

  // The loops button; its tap opens the panel of the current palo's family.
  Mas_136* mas = nullptr;

  // One panel per palo, hidden at start.
  LoopsPanel* Loopsalegrias = nullptr;
  LoopsPanel* Loopsbuleriasalgolpe = nullptr;
  LoopsPanel* Loopsbuleriasdejerez = nullptr;
  LoopsPanel* Loopsbuleriasen12 = nullptr;
  LoopsPanel* Loopsfandangos = nullptr;
  LoopsPanel* Loopsrumba = nullptr;
  LoopsPanel* Loopsseguiriya = nullptr;
  LoopsPanel* Loopssevillanas = nullptr;
  LoopsPanel* Loopssolea = nullptr;
  LoopsPanel* Loopstangos = nullptr;
  LoopsPanel* Loopstientos = nullptr;
  // The eleven panels in the order of kPatternPanels.
  std::array<LoopsPanel*, kPatternPanelCount> loopPanels() const;

  // A loop-pattern panel is open.
  bool loopactivado = false;

  // The dance builder's solo-compás panel (its play icon is fader->playsolocompas).
  FaderSoloCompas_38* fader = nullptr;
  // Its tempo range and the tempo on its knob, rewritten on every frame.
  int velocidadmaximasolocompas = 240;
  int velocidadminimasolocompas = 120;
  int velocidadactualsolocompas = 140;
  // What the main screen starts the solo-compás panel with.
  void setSoloCompasStartValues();
  // Withdraws the panel's pending 300 ms starts; every stop of all sound calls it.
  void cancelSoloCompasStart();

 private:
  plat::Platform& platform_;
  AllSound& allSound_;
  LoopPlayer& player_;
  CompasPlayer& compas_;
  const ColourStates& colours_;
  CompasSurroundings around_;
};

}  // namespace velzora
