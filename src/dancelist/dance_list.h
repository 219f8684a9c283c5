#pragma once
// The dance list: its 20 slots (the state start-up sets), the edits of the
// list as a whole, and the stop that returns it to idle. It is given the
// parts it uses and owns its objects, the volume fader among them.
//
// A run is one play of the list, from the slot it begins at to its stop.
// Every start and stop moves the run number on; a timer or a load event of
// a run acts only while that run is current, so nothing a stopped or
// replaced dance left pending can touch a later one.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "clips/clip_catalogue_table.h"
#include "dancelist/dance_list_state.h"
#include "dancelist/dance_list_view.h"
#include "dancelist/volume_fader.h"
#include "platform/platform.h"
#include "platform/sound.h"

namespace velzora {

class AllSound;
class LoadingDisplay;
class Placer;
class ScreenState;
struct ClipCatalogue;
struct DanceBuilderPalo;
struct ListDrags;
struct OnlineState;

// What the dance list uses of the other parts.
struct DanceListUses {
  plat::Platform& platform;
  // Shown while the first file of an online dance loads.
  LoadingDisplay& loading;
  const OnlineState& online;
  const ScreenState& screen;
  // The dance builder's palo: only Soleá and Alegrías resolve their clips
  // at the play button.
  const DanceBuilderPalo& palo;
  // The sound and hand-over time of every slot's clip.
  ClipCatalogue& clips;
  // Every start stops all sound first.
  AllSound& allSound;
  // An add gives the style preview one play again.
  std::function<void()> previewPlaysOnce;
  // The save button opens the saved-dances panel.
  std::function<void()> openSavedDances;
  // Whether the shell drags the list view, which then follows the pointer.
  const ListDrags& drags;
};

// The controls of other parts that a run hides with the list's own and a
// stop shows again, and the style preview's player that a stop parks.
struct DanceListNeighbours {
  plat::DisplayObject* menuOpener = nullptr;
  plat::DisplayObject* tempoButton = nullptr;
  plat::DisplayObject* guitarButton = nullptr;
  plat::DisplayObject* preview = nullptr;
};

struct DanceList : DanceListState {
  explicit DanceList(const DanceListUses& uses);

  // The selection, set by a tap on a style row: the row's clip id (the
  // "audioinfo" of the style lists) and its title. An add copies both into
  // the slot at the cursor. Unset until the first tap.
  std::string audioinfoSeleccion;
  std::string textoaagregar;
  // A tap on a style row makes its clip the selection.
  void select(std::string clipId, std::string title) {
    audioinfoSeleccion = std::move(clipId);
    textoaagregar = std::move(title);
  }

  // ---- Start-up ------------------------------------------------------------
  // With the list's state: every slot empty with one play, disarmed, its
  // hand-over at 1000 ms, the volume applied; the channels of slots 2..20
  // idle (slot 1's, shared with the loop player, comes with the player's).
  void setSlotStartValues();
  // With the player's state: no slot sounding, every label "...", the list
  // collapsed, the volume transforms at rest, slot 1's channel idle.
  void setPlayStartValues();
  // The main screen's set-up: the play, clear and save buttons, the
  // hand-over pass on every display frame, no slot sounding and the cursor
  // at slot 1.
  void listenToDanceList();
  // The idle list's first look: in its window, the idle mark shown, the
  // top shade and the lowering frame hidden.
  void showIdleList();

  // ---- Objects of the main screen ------------------------------------------
  // Places them from the dance builder's depth on, in z-order.
  void buildDanceListObjects(Placer& place, const DanceListNeighbours& neighbours);
  // The list's volume fader, over the screens, shown with the side menus.
  void buildVolumeFader(Placer& place);
  listadobaile* listadobailes = nullptr;
  plat::Clip* MascaraListadoBaile = nullptr;
  plat::Clip* Iconoplaylistado = nullptr;  // shown while the list is idle
  plat::Button* botonplay = nullptr;
  plat::Button* botondeletelistado = nullptr;
  plat::Button* botonsavelistado = nullptr;
  plat::Clip* iconodelete = nullptr;
  plat::Clip* iconodisquito = nullptr;
  plat::Clip* iconomenu = nullptr;
  plat::Clip* FolderImage = nullptr;  // with comienzos, over an empty list
  plat::Clip* comienzos = nullptr;
  MarcoMovil_36* marcomovil = nullptr;
  plat::Clip* sombraarribacuandotoca = nullptr;
  FaderVolumen_208* fader2 = nullptr;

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
  // No run is under way or waiting: the play button shows play.
  bool idle() const { return idle_; }
  // Shows the list idle, or under way, with its idle mark; the shell's
  // screen changes show it idle after stopping all sound.
  void setIdle(bool idle);

  // ---- Stop ----------------------------------------------------------------
  // Ends any run and leaves the list idle: slots disarmed, plays done 1, the
  // view collapsed, every channel the run started silenced, the 20 slot
  // channels primed with stopped placeholders, the volume fader held off
  // for 50 ms. The slots' clips, labels, plays wanted and the cursor stay.
  void finreproduccion();
  // Ends the stop's hold on the volume fader.
  void silenciarcanales();

  // ---- Starts --------------------------------------------------------------
  // The play button: starts the dance from slot 1 while the list is idle and
  // slot 1 holds a clip (online once slot 1's file has loaded); any other
  // press stops it.
  void escucharlistadobaile();
  // A double click on row k's label: starts the dance from slot k, in any
  // state of the list.
  void reproducirdesde(int k);
  // What every play from a row does first: fresh silent channels, the
  // controls hidden, every slot armed and resolved, the list expanded.
  void acomodarparareproducir();
  // Before each play of the list: folds two to four plays of a one-compás
  // clip into its longer take, then gives every slot with a clip a new sound
  // from the clip catalogue and its hand-over time. A slot whose id is no
  // clip is emptied.
  void acomodaraudios();

  // ---- Slot starters (k = 1..20) ------------------------------------------
  // Starts slot k now; an empty slot passes the start on to the next, and an
  // empty slot 20 ends the dance a second later.
  void reproducir(int k);
  // The first slot of an online run: starts when its file has loaded, with
  // the loading display meanwhile.
  void reproducirinicial(int k);
  // Slot k's file has loaded: it starts.
  void reproducirreal(int k);

  // ---- Hand-over loop, every display frame ---------------------------------
  // Replays each slot whose clip passed its hand-over time minus 25 ms until
  // its plays are done, then starts the next; lays the list out.
  void siempreaqui();
  // The lowering frame's button: puts a raised list back down.
  void bajarelmovil();

  // ---- Loading display of the first streamed slot ---------------------------
  void onOpen();
  void onProgress(std::uint64_t bytesLoaded, std::uint64_t bytesTotal);
  void cerrarloadings();
  void onerror();
  void cerrarloadingserror();

  // The hand-over lead: a slot acts once its channel passed its hand-over
  // time minus this.
  static constexpr double kHandOverLeadMs = clips::kHandOverLeadMs;
  // Slot 20 ends the run; a later slot would be past the list.
  static constexpr int kLastSlot = kSlots;

 protected:
  // The run now current; 0 before the first start.
  std::uint64_t run_ = 0;
  // Every channel the current run started that may still sound, so that a
  // stop silences the ringing tails of earlier slots and replays too.
  std::vector<std::shared_ptr<plat::Channel>> runChannels_;
  // The channel this run started for each slot: the hand-over acts on a
  // slot's channel field only while it still holds that channel (a loop or
  // a preview put into canal1 never moves the dance on).
  Slots<std::weak_ptr<plat::Channel>> startedChannel_{};
  // The run waits for its first slot's file.
  bool waitingForFirstFile_ = false;
  bool idle_ = true;

  // The take that follows the sounding one, handed to the mixer ahead of
  // time to start on the very sample at which the sounding channel passes
  // its hand-over time minus the lead; the pass adopts it when it acts, so
  // the frame rate never moves a hand-over.
  struct ScheduledTake {
    std::uint64_t run = 0;
    int after = 0;       // the sounding slot
    int afterPlays = 0;  // its plays done when the take was planned
    int slot = 0;        // the slot the take belongs to (after itself for a replay)
    const plat::Sound* sound = nullptr;
    std::uint64_t atFrame = 0;
    std::shared_ptr<plat::Channel> channel;
  };
  std::optional<ScheduledTake> scheduled_;

 private:
  DanceListUses uses_;
  DanceListNeighbours neighbours_;
  // A new run begins: what the previous one left pending acts on nothing.
  void beginRun();
  // A dance stopped or replaced while its first file loads gives the play
  // button back, and the bar it showed goes (a karaoke song's bar stays).
  void endWait();
  // Hides the idle controls of the list for a run.
  void hideIdleControls();
  // Plays slot k's sound from 0 into canal[k] and marks it as sounding; a
  // take scheduled for slot k is adopted in place of a new play.
  void playSlot(int k);
  // Every frame after the pass: plans the take that follows the sounding
  // slot by the pass's own rules and schedules it on its sample.
  void scheduleNextTake();
  // The scheduled take, if it is slot k's and still waiting or sounding.
  std::shared_ptr<plat::Channel> takeScheduled(int k);
  void dropScheduledTake();
  // Slot k is empty: the next slot starts, or the run ends a second later.
  void passOver(int k);
  void layOutList();
};

}  // namespace velzora
