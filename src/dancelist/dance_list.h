#pragma once
// The dance list: its 20 slots (the state start-up sets), the edits of the
// list as a whole, and the stop that returns it to idle.
//
// A run is one play of the list, from the slot it begins at to its stop.
// Every start and stop moves the run number on; a timer or a load event of
// a run acts only while that run is current, so nothing a stopped or
// replaced dance left pending can touch a later one.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dancelist/dance_list_state.h"
#include "platform/sound.h"

namespace velzora {

class AppRoot;

struct DanceList : DanceListState {
  // The selection, set by a tap on a style row: the row's clip id (the
  // "audioinfo" of the style lists) and its title. An add copies both into
  // the slot at the cursor. Unset until the first tap.
  std::string audioinfoSeleccion;
  std::string textoaagregar;

  // ---- Edits of the whole list -------------------------------------------
  // Writes the selection into the slot at the cursor, with one play, and
  // moves the cursor on (also past slot 20, where nothing is written).
  void sumarlistado();
  // Stops the dance and empties the list; the cursor goes back to slot 1.
  void deletelistado();
  // Opens the saved-dances panel.
  void savelistado();
  // The preview player plays its clip once again.
  void resetearrepeticionmenutema();

  // ---- Stop ----------------------------------------------------------------
  // Ends any run and leaves the list idle: slots disarmed, plays done 1, the
  // view collapsed, every channel the run started silenced, the 20 slot
  // channels primed with stopped placeholders, the volume fader held off
  // for 50 ms. The slots' clips, labels, plays wanted and the cursor stay.
  void finreproduccion();
  // Ends the stop's hold on the volume fader.
  void silenciarcanales();

 protected:
  AppRoot& root();
  // The run now current; 0 before the first start.
  std::uint64_t run_ = 0;
  // Every channel the current run started that may still sound, so that a
  // stop silences the ringing tails of earlier slots and replays too.
  std::vector<std::shared_ptr<plat::Channel>> runChannels_;
};

}  // namespace velzora
