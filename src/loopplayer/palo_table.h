#pragma once
// The palos of the compás player, one row each: what its entry loads into
// the player, the codes its loop panel's patterns play and the beat clock
// they follow. The compás player, the beat-clock drive, the loops button
// and the asset tools read it; plain data, on purpose.

#include <array>
#include <cstddef>
#include <string_view>

#include "loopplayer/beat_clock_table.h"
#include "loopplayer/loop_code.h"
#include "loopplayer/rhythm_choice.h"
#include "services/dance_builder_palo.h"

namespace velzora {

enum class PaloRoute {
  List,     // an entry of the palo list
  Submenu,  // an entry of the Bulerías submenu: parks it and stops all sound
};

// The codes a palo's loop panel writes, its own code not among them.
struct PatternCodes {
  std::array<int, 6> codes{};
  std::size_t count = 0;

  constexpr bool holds(LoopCode code) const {
    for (std::size_t i = 0; i < count; ++i)
      if (codes[i] == number(code)) return true;
    return false;
  }
};

template <class... Numbers>
constexpr PatternCodes patterns(Numbers... numbers) {
  return {{numbers...}, sizeof...(numbers)};
}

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
  PaloRoute route;             // the list its entry stands in, in the alphabetical order of the entries' texts
  std::string_view button;     // its entry: a button under a label reading `entry`
  std::string_view label;
  std::string_view entry;
  const ClockCycle* clock;     // the beat clock its loops and its patterns' follow
  PatternCodes patterns;       // of its loop panel; a palo sharing another's code has none of its own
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

// Code 13, which the Soleá panel writes too, is Alegrías' alone.
inline constexpr std::array<PaloEntry, std::size_t(PaloIndex::Count)> kPaloTable{{
    {LoopCode::Solea, TablaoPalo::Solea, "Soleá", 60, 100, 80, "AudioSolea10801", 75, true, true,
     PaloRoute::List, "botonsolea", "TextoSolea1", "Soleá", &kSoleaClock, patterns(100, 102)},
    {LoopCode::Alegrias, TablaoPalo::Alegrias, "Alegrías", 100, 180, 140, "AudioAlegrias11401", 75, true, true,
     PaloRoute::List, "botonalegrias", "TextoAlegrias1", "Alegrías", &kAlegriasClock, patterns(111, 12, 13, 14, 15, 16)},
    {LoopCode::Fandangos, TablaoPalo::None, "Fandangos", 120, 160, 140, "AudioFandangos11401", 75, true, true,
     PaloRoute::List, "botonfandangos", "TextoFandangos1", "Fandangos", &kFandangosClock, patterns(31, 32, 33, 34)},
    {LoopCode::Seguiriya, TablaoPalo::None, "Seguiriya", 120, 240, 180, "AudioSeguiriya11801", 75, true, true,
     PaloRoute::List, "botonseguiriya", "TextoSeguiriya1", "Seguiriya", &kSeguiriyaClock, patterns(51, 52, 53)},
    {LoopCode::Tientos, TablaoPalo::None, "Tientos", 60, 100, 70, "AudioTientos10701", 36, true, true,
     PaloRoute::List, "botontientos", "TextoTientos1", "Tientos", &kTientosClock, patterns(61, 62, 63)},
    {LoopCode::Sevillanas, TablaoPalo::None, "Sevillanas", 120, 200, 160, "AudioSevillanas11601", 75, true, true,
     PaloRoute::List, "botonsevillanas", "TextoSevillanas1", "Sevillanas", &kSevillanasClock, patterns(71)},
    {LoopCode::Rumba, TablaoPalo::None, "Rumba", 160, 240, 200, "AudioRumba12001", 75, true, true,
     PaloRoute::List, "botonrumba", "TextoRumba1", "Rumba", &kBinaryClock, patterns(81, 82, 83)},
    {LoopCode::Tangos, TablaoPalo::None, "Tangos", 100, 180, 140, "AudioTangos11401", 75, true, true,
     PaloRoute::List, "botontangos", "TextoTangos1", "Tangos", &kBinaryClock, patterns(91, 92, 93, 94, 95)},
    {LoopCode::Tanguillos, TablaoPalo::None, "Tanguillos", 120, 160, 140, "AudioTanguillos11401", 75, false, false,
     PaloRoute::List, "botontanguillos", "TextoTanguillos1", "Tanguillos", &kBinaryClock, patterns()},
    {LoopCode::Zapateado, TablaoPalo::None, "Zapateado", 120, 160, 140, "AudioZapateado11401", 75, false, false,
     PaloRoute::List, "botonzapateado", "TextoZapateado1", "Zapateado", &kBinaryClock, patterns()},
    {LoopCode::BuleriasAlGolpe, TablaoPalo::None, "Jaleos", 160, 240, 200, "AudioJaleos12001", 75, false, false,
     PaloRoute::List, "botonjaleos", "TextoJaleos1", "Jaleos", &kBuleriasClock, patterns()},
    {LoopCode::BuleriasAl12, TablaoPalo::None, "Bulerías al 12", 140, 260, 200, "AudioBulerias12001", 75, true, false,
     PaloRoute::Submenu, "botonbuleriasal12", "TextoBuleriasal121", "Bulerías al 12", &kAlegriasClock, patterns(2, 211, 212, 213)},
    {LoopCode::BuleriasAlGolpe, TablaoPalo::None, "Bulerías al Golpe", 160, 260, 200, "AudioJaleos12001", 60,
     true, false, PaloRoute::Submenu, "botonbuleriasalgolpe", "TextoBuleriasGolpe1", "Bulerías al golpe", &kBuleriasClock, patterns(41, 42, 43, 44)},
    {LoopCode::BuleriasDeJerez, TablaoPalo::None, "Bulerías de Jerez", 160, 260, 200, "AudioBulerias32001", 60,
     true, false, PaloRoute::Submenu, "botonbuleriasjerez", "TextoBuleriasJerez1", "Bulerías de Jerez", &kBuleriasClock, patterns(231, 233, 234, 235, 236)},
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
  for (const auto& entry : kPaloTable)
    if (entry.loopCode == code || entry.patterns.holds(code)) return &entry;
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
