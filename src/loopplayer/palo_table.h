#pragma once
// The palos of the compás player, one row each: its entry in the palo list
// or the Bulerías submenu, what the entry loads into the player, the beat
// clock its loops follow and the recordings of its code and its loop panel's
// patterns (tempo ladders, block sizes, way of playing). The compás player,
// the loop table, the block sizes, the beat-clock drive, the loops button and
// the asset tools read it; plain data, on purpose.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "loopplayer/beat_clock_table.h"
#include "loopplayer/loop_code.h"
#include "loopplayer/loop_recording.h"
#include "loopplayer/palo_loops.h"
#include "loopplayer/rhythm_choice.h"
#include "services/dance_builder_palo.h"

namespace velzora {

enum class PaloRoute {
  List,     // an entry of the palo list
  Submenu,  // an entry of the Bulerías submenu: parks it and stops all sound
};

struct PaloEntry {
  LoopCode loopCode;           // into palo
  TablaoPalo tablaoPalo;       // the dance builder's number of the palo; None where it has no lists
  std::string_view title;      // into Titulo
  int minimum;                 // into velocidadminima
  int maximum;                 // into velocidadmaxima
  int initial;                 // into velocidadinicial and velocidadactual
  std::string_view firstLoop;  // asset into _mp3
  double knobX;                // preset of the speed knob, giving the initial tempo
  bool showsLoopsButton;       // shows mas; otherwise leaves it as it is
  bool showsHint;              // runs the loops hint
  PaloRoute route;             // the list its entry stands in, by the alphabetical order of the entries
  std::string_view button;     // its entry: a button under a label reading `entry`
  std::string_view label;
  std::string_view entry;
  const ClockCycle* clock;     // the beat clock its loops and its patterns' follow
  // The recordings of its own code and of its loop panel's patterns; none
  // where another row's code is its own.
  std::span<const LoopRecording> loops;
  LoopPanelPlan panel;  // the loop panel its loops button opens; none for a palo without one
};

// The rows of kPaloTable, one per palo handler.
enum class PaloIndex : std::size_t {
  Solea,
  Alegrias,
  Fandangos,
  Seguiriya,
  Tientos,
  Sevillanas,
  Rumba,
  Tangos,
  Tanguillos,
  Zapateado,
  Jaleos,
  BuleriasAl12,
  BuleriasAlGolpe,
  BuleriasDeJerez,
  Count,
};

inline constexpr std::array<PaloEntry, std::size_t(PaloIndex::Count)> kPaloTable{{
    {.loopCode = LoopCode::Solea, .tablaoPalo = TablaoPalo::Solea, .title = "Soleá",
     .minimum = 60, .maximum = 100, .initial = 80,
     .firstLoop = "AudioSolea10801", .knobX = 75, .showsLoopsButton = true, .showsHint = true,
     .route = PaloRoute::List, .button = "botonsolea", .label = "TextoSolea1", .entry = "Soleá",
     .clock = &kSoleaClock, .loops = kSoleaLoops, .panel = kSoleaPanel},
    {.loopCode = LoopCode::Alegrias, .tablaoPalo = TablaoPalo::Alegrias, .title = "Alegrías",
     .minimum = 100, .maximum = 180, .initial = 140,
     .firstLoop = "AudioAlegrias11401", .knobX = 75, .showsLoopsButton = true, .showsHint = true,
     .route = PaloRoute::List, .button = "botonalegrias", .label = "TextoAlegrias1", .entry = "Alegrías",
     .clock = &kAlegriasClock, .loops = kAlegriasLoops, .panel = kAlegriasPanel},
    {.loopCode = LoopCode::Fandangos, .tablaoPalo = TablaoPalo::None, .title = "Fandangos",
     .minimum = 120, .maximum = 160, .initial = 140,
     .firstLoop = "AudioFandangos11401", .knobX = 75, .showsLoopsButton = true, .showsHint = true,
     .route = PaloRoute::List, .button = "botonfandangos", .label = "TextoFandangos1", .entry = "Fandangos",
     .clock = &kFandangosClock, .loops = kFandangosLoops, .panel = kFandangosPanel},
    {.loopCode = LoopCode::Seguiriya, .tablaoPalo = TablaoPalo::None, .title = "Seguiriya",
     .minimum = 120, .maximum = 240, .initial = 180,
     .firstLoop = "AudioSeguiriya11801", .knobX = 75, .showsLoopsButton = true, .showsHint = true,
     .route = PaloRoute::List, .button = "botonseguiriya", .label = "TextoSeguiriya1", .entry = "Seguiriya",
     .clock = &kSeguiriyaClock, .loops = kSeguiriyaLoops, .panel = kSeguiriyaPanel},
    {.loopCode = LoopCode::Tientos, .tablaoPalo = TablaoPalo::None, .title = "Tientos",
     .minimum = 60, .maximum = 100, .initial = 70,
     .firstLoop = "AudioTientos10701", .knobX = 36, .showsLoopsButton = true, .showsHint = true,
     .route = PaloRoute::List, .button = "botontientos", .label = "TextoTientos1", .entry = "Tientos",
     .clock = &kTientosClock, .loops = kTientosLoops, .panel = kTientosPanel},
    {.loopCode = LoopCode::Sevillanas, .tablaoPalo = TablaoPalo::None, .title = "Sevillanas",
     .minimum = 120, .maximum = 200, .initial = 160,
     .firstLoop = "AudioSevillanas11601", .knobX = 75, .showsLoopsButton = true, .showsHint = true,
     .route = PaloRoute::List, .button = "botonsevillanas", .label = "TextoSevillanas1", .entry = "Sevillanas",
     .clock = &kSevillanasClock, .loops = kSevillanasLoops, .panel = kSevillanasPanel},
    {.loopCode = LoopCode::Rumba, .tablaoPalo = TablaoPalo::None, .title = "Rumba",
     .minimum = 160, .maximum = 240, .initial = 200,
     .firstLoop = "AudioRumba12001", .knobX = 75, .showsLoopsButton = true, .showsHint = true,
     .route = PaloRoute::List, .button = "botonrumba", .label = "TextoRumba1", .entry = "Rumba",
     .clock = &kBinaryClock, .loops = kRumbaLoops, .panel = kRumbaPanel},
    {.loopCode = LoopCode::Tangos, .tablaoPalo = TablaoPalo::None, .title = "Tangos",
     .minimum = 100, .maximum = 180, .initial = 140,
     .firstLoop = "AudioTangos11401", .knobX = 75, .showsLoopsButton = true, .showsHint = true,
     .route = PaloRoute::List, .button = "botontangos", .label = "TextoTangos1", .entry = "Tangos",
     .clock = &kBinaryClock, .loops = kTangosLoops, .panel = kTangosPanel},
    {.loopCode = LoopCode::Tanguillos, .tablaoPalo = TablaoPalo::None, .title = "Tanguillos",
     .minimum = 120, .maximum = 160, .initial = 140,
     .firstLoop = "AudioTanguillos11401", .knobX = 75, .showsLoopsButton = false, .showsHint = false,
     .route = PaloRoute::List, .button = "botontanguillos", .label = "TextoTanguillos1", .entry = "Tanguillos",
     .clock = &kBinaryClock, .loops = kTanguillosLoops, .panel = {}},
    {.loopCode = LoopCode::Zapateado, .tablaoPalo = TablaoPalo::None, .title = "Zapateado",
     .minimum = 120, .maximum = 160, .initial = 140,
     .firstLoop = "AudioZapateado11401", .knobX = 75, .showsLoopsButton = false, .showsHint = false,
     .route = PaloRoute::List, .button = "botonzapateado", .label = "TextoZapateado1", .entry = "Zapateado",
     .clock = &kBinaryClock, .loops = kZapateadoLoops, .panel = {}},
    {.loopCode = LoopCode::BuleriasAlGolpe, .tablaoPalo = TablaoPalo::None, .title = "Jaleos",
     .minimum = 160, .maximum = 240, .initial = 200,
     .firstLoop = "AudioJaleos12001", .knobX = 75, .showsLoopsButton = false, .showsHint = false,
     .route = PaloRoute::List, .button = "botonjaleos", .label = "TextoJaleos1", .entry = "Jaleos",
     .clock = &kBuleriasClock, .loops = {}, .panel = {}},
    {.loopCode = LoopCode::BuleriasAl12, .tablaoPalo = TablaoPalo::None, .title = "Bulerías al 12",
     .minimum = 140, .maximum = 260, .initial = 200,
     .firstLoop = "AudioBulerias12001", .knobX = 75, .showsLoopsButton = true, .showsHint = false,
     .route = PaloRoute::Submenu,
     .button = "botonbuleriasal12", .label = "TextoBuleriasal121", .entry = "Bulerías al 12",
     .clock = &kAlegriasClock, .loops = kBuleriasAl12Loops, .panel = kBuleriasAl12Panel},
    {.loopCode = LoopCode::BuleriasAlGolpe, .tablaoPalo = TablaoPalo::None, .title = "Bulerías al Golpe",
     .minimum = 160, .maximum = 260, .initial = 200,
     .firstLoop = "AudioJaleos12001", .knobX = 60, .showsLoopsButton = true, .showsHint = false,
     .route = PaloRoute::Submenu,
     .button = "botonbuleriasalgolpe", .label = "TextoBuleriasGolpe1", .entry = "Bulerías al golpe",
     .clock = &kBuleriasClock, .loops = kBuleriasAlGolpeLoops, .panel = kBuleriasAlGolpePanel},
    {.loopCode = LoopCode::BuleriasDeJerez, .tablaoPalo = TablaoPalo::None, .title = "Bulerías de Jerez",
     .minimum = 160, .maximum = 260, .initial = 200,
     .firstLoop = "AudioBulerias32001", .knobX = 60, .showsLoopsButton = true, .showsHint = false,
     .route = PaloRoute::Submenu,
     .button = "botonbuleriasjerez", .label = "TextoBuleriasJerez1", .entry = "Bulerías de Jerez",
     .clock = &kBuleriasClock, .loops = kBuleriasDeJerezLoops, .panel = kBuleriasDeJerezPanel},
}};

constexpr const PaloEntry& paloEntry(PaloIndex palo) { return kPaloTable[static_cast<std::size_t>(palo)]; }

// How many palos have their entry in the list of `route`.
constexpr std::size_t palosOf(PaloRoute route) {
  std::size_t count = 0;
  for (const auto& entry : kPaloTable) count += entry.route == route ? 1 : 0;
  return count;
}

// Pattern 1 of the Bulerías al 12 panel keeps the clock of Bulerías al golpe.
inline constexpr LoopCode kBuleriasAl12FirstPattern{2};

// The palo whose own code or patterns `code` is, or nullptr (the metronome,
// nothing chosen yet).
constexpr const PaloEntry* paloOfCode(LoopCode code) {
  for (const auto& entry : kPaloTable) {
    if (entry.loopCode == code) return &entry;
    for (const auto& loop : entry.loops)
      if (loop.code == code) return &entry;
  }
  return nullptr;
}

// The recordings of `code`, or nullptr for a code no palo plays.
constexpr const LoopRecording* recordingOf(LoopCode code) {
  for (const auto& entry : kPaloTable)
    for (const auto& loop : entry.loops)
      if (loop.code == code) return &loop;
  return nullptr;
}

// The clock that follows `code`, or nullptr for a code no clock follows.
constexpr const ClockCycle* clockOfCode(LoopCode code) {
  if (code == kBuleriasAl12FirstPattern) return &kBuleriasClock;
  const PaloEntry* palo = paloOfCode(code);
  return palo ? palo->clock : nullptr;
}

// The palo the dance builder numbers `palo`, or nullptr for none.
constexpr const PaloEntry* paloOfTablao(TablaoPalo palo) {
  for (const auto& entry : kPaloTable)
    if (entry.tablaoPalo == palo && palo != TablaoPalo::None) return &entry;
  return nullptr;
}

// What an entry loads into the loop player.
constexpr RhythmChoice rhythmOf(const PaloEntry& entry) {
  return {entry.loopCode, entry.minimum, entry.maximum, entry.initial, entry.firstLoop, entry.knobX};
}

// The metronome as the side menu loads it.
inline constexpr RhythmChoice kMetronome{LoopCode::Metronome, 60, 260, 160, "AudioMetronomo1160", 75};

}  // namespace velzora
