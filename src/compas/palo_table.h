#pragma once
// What each entry of the palo list loads into the player.

#include <array>
#include <cstddef>
#include <string_view>

#include "loopplayer/loop_code.h"
#include "loopplayer/rhythm_choice.h"

namespace velzora {

enum class PaloRoute {
  List,     // an entry of the palo list
  Submenu,  // an entry of the Bulerías submenu: parks it and stops all sound
};

struct PaloEntry {
  LoopCode loopCode;           // into palo
  std::string_view title;      // into Titulo
  int minimum;                 // into velocidadminima
  int maximum;                 // into velocidadmaxima
  int initial;                 // into velocidadinicial and velocidadactual
  std::string_view firstLoop;  // asset into _mp3
  double knobX;                // preset of the speed knob, giving the initial tempo
  bool showsLoopsButton;       // shows mas; otherwise leaves it as it is
  bool showsHint;              // runs the loops hint
  PaloRoute route;
};

// Indices into kPaloTable, one per palo handler.
enum PaloIndex : std::size_t {
  kSolea,
  kAlegrias,
  kFandangos,
  kSeguiriya,
  kTientos,
  kSevillanas,
  kRumba,
  kTangos,
  kTanguillos,
  kZapateado,
  kJaleos,
  kBuleriasAl12,
  kBuleriasAlGolpe,
  kBuleriasDeJerez,
  kPaloCount,
};

inline constexpr std::array<PaloEntry, kPaloCount> kPaloTable{{
    {LoopCode::Solea, "Soleá", 60, 100, 80, "AudioSolea10801", 75, true, true, PaloRoute::List},
    {LoopCode::Alegrias, "Alegrías", 100, 180, 140, "AudioAlegrias11401", 75, true, true, PaloRoute::List},
    {LoopCode::Fandangos, "Fandangos", 120, 160, 140, "AudioFandangos11401", 75, true, true, PaloRoute::List},
    {LoopCode::Seguiriya, "Seguiriya", 120, 240, 180, "AudioSeguiriya11801", 75, true, true, PaloRoute::List},
    {LoopCode::Tientos, "Tientos", 60, 100, 70, "AudioTientos10701", 36, true, true, PaloRoute::List},
    {LoopCode::Sevillanas, "Sevillanas", 120, 200, 160, "AudioSevillanas11601", 75, true, true, PaloRoute::List},
    {LoopCode::Rumba, "Rumba", 160, 240, 200, "AudioRumba12001", 75, true, true, PaloRoute::List},
    {LoopCode::Tangos, "Tangos", 100, 180, 140, "AudioTangos11401", 75, true, true, PaloRoute::List},
    {LoopCode::Tanguillos, "Tanguillos", 120, 160, 140, "AudioTanguillos11401", 75, false, false, PaloRoute::List},
    {LoopCode::Zapateado, "Zapateado", 120, 160, 140, "AudioZapateado11401", 75, false, false, PaloRoute::List},
    {LoopCode::BuleriasAlGolpe, "Jaleos", 160, 240, 200, "AudioJaleos12001", 75, false, false, PaloRoute::List},
    {LoopCode::BuleriasAl12, "Bulerías al 12", 140, 260, 200, "AudioBulerias12001", 75, true, false, PaloRoute::Submenu},
    {LoopCode::BuleriasAlGolpe, "Bulerías al Golpe", 160, 260, 200, "AudioJaleos12001", 60, true, false, PaloRoute::Submenu},
    {LoopCode::BuleriasDeJerez, "Bulerías de Jerez", 160, 260, 200, "AudioBulerias32001", 60, true, false, PaloRoute::Submenu},
}};

// What an entry loads into the loop player.
constexpr RhythmChoice rhythmOf(const PaloEntry& entry) {
  return {entry.loopCode, entry.minimum, entry.maximum, entry.initial, entry.firstLoop, entry.knobX};
}

// The metronome as the side menu loads it.
inline constexpr RhythmChoice kMetronome{LoopCode::Metronome, 60, 260, 160, "AudioMetronomo1160", 75};

}  // namespace velzora
