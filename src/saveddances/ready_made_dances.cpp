/*
 * Holds six fixed dances, one array per length and palo, and copies a chosen one into the dance
 * list. readyMadeDance picks the array and returns a view of it; writeReadyMadeDance walks the
 * view it is given and fills slots from 1. An empty view, the answer for a palo without dances,
 * passes through and changes nothing in the list. The arrays have static storage, so a view stays
 * valid for the whole run and nobody frees it.
 */
#include "saveddances/ready_made_dances.h"

#include <array>
#include <string>

#include "dancelist/dance_list_state.h"

namespace velzora {
namespace {

// The size in an array's type must match its rows: too many rows fail to compile, but too few
// leave entries at the end with empty clip and label and 0 plays, which would be written to the
// list like real ones. A clip may recur, as algu04 does at entries 3 and 5; each occurrence takes
// its own slot.
constexpr std::array<ReadyMadeEntry, 10> kCortoAlegrias{{
    {"alco01", "Palmas Alegrías", 1},
    {"alca00", "Tirititrán", 1},
    {"algu04", "Llamada 1 compás", 1},
    {"alca02", "Que me llaman la atención", 1},
    {"algu04", "Llamada 1 compás", 1},
    {"alca03", "Está más clara la tarde", 1},
    {"algu05", "Subida a Bulerías", 1},
    {"algu07", "Escobilla Bulerías", 1},
    {"alca10", "Según me ha dicho mi prima", 1},
    {"algu10", "Cierre Bulerías", 1},
}};

// Repeats in a row go into the play count and use one slot: espera with 3 plays is entry 5 alone,
// so this dance fills slots 1 to 9.
constexpr std::array<ReadyMadeEntry, 9> kCortoSolea{{
    {"sogu05", "Falseta Soleá 3", 1},
    {"sogu02", "Llamada", 1},
    {"soca02", "Los pasitos que voy dando", 1},
    {"sogu02", "Llamada", 1},
    {"espera", "Espera 1 segundo", 3},
    {"soco04", "Palmas Bulerías", 1},
    {"sogu23", "Detalle Bulerías 1", 1},
    {"soca22", "Ya levantate gitana", 1},
    {"sogu21", "Remate Bulerías", 1},
}};

// A label cannot be derived from its clip: algu04 reads "Llamada / Remate Alegrías" here and
// "Llamada 1 compás" in the short dance.
constexpr std::array<ReadyMadeEntry, 19> kMedioAlegrias{{
    {"alco01", "Palmas Alegrías", 1},
    {"alca00", "Tirititrán", 1},
    {"algu04x02", "Llamada / Remate 2 compases", 1},
    {"alca01", "Ay... la Bahía", 1},
    {"algu04", "Llamada / Remate Alegrías", 1},
    {"algu01", "Falseta", 1},
    {"algu04x03", "Llamada / Remate 3 compases", 1},
    {"alca04", "Quién te ha 'quitaito' el color", 1},
    {"algu04x02", "Llamada / Remate 2 compases", 1},
    {"espera", "Espera 1 segundo", 2},
    {"algu00", "Silencio", 1},
    {"alesco100", "Escobilla Media 100", 2},
    {"espera", "Espera 1 segundo", 1},
    {"alco05", "Tapado Bulerías", 2},
    {"alca11", "Mi padre se llama Don Juan", 1},
    {"alca12", "¿Cómo quieres que te abra?", 1},
    {"algu11x02", "Sólo Compás x 2", 1},
    {"algu06", "Llamada / Remate Bulerías", 1},
    {"algu10", "Cierre Bulerías", 1},
}};

constexpr std::array<ReadyMadeEntry, 18> kMedioSolea{{
    {"sogu01", "Introducción tradicional", 1},
    {"soca00", "Salida Soleá", 1},
    {"sogu02", "Llamada", 1},
    {"soca01", "A quién le contare yo", 1},
    {"sogu04", "Falseta Soleá 2", 1},
    {"sogu25", "Escobilla Solea", 1},
    {"sogu07", "Cambio a Soleá por Bulería", 1},
    {"sogu11", "Llamada / Remate", 1},
    {"soca13", "Acuérdate cuando entonces", 1},
    {"sogu11", "Llamada / Remate", 1},
    {"espera", "Espera 1 segundo", 4},
    {"soesco90pu", "Escobilla Pulgar 90", 2},
    {"espera", "Espera 1 segundo", 2},
    {"sogu22", "Sólo compás Bulería", 1},
    {"sogu21", "Remate Bulerías", 1},
    {"soca21", "Tana, tana, tana", 1},
    {"soca22", "Ya levantate gitana", 1},
    {"sogu21", "Remate Bulerías", 1},
}};

// Twenty entries take up all the list's slots; writeReadyMadeDance would drop the tail of a longer
// sequence.
constexpr std::array<ReadyMadeEntry, 20> kLargoAlegrias{{
    {"alco01", "Palmas Alegrías", 2},
    {"alca00", "Tirititrán", 1},
    {"algu04x04", "Llamada / Remate 4 compases", 1},
    {"alca01", "Ay... la Bahía", 1},
    {"algu04", "Llamada / Remate Alegrías", 1},
    {"algu01", "Falseta", 1},
    {"algu04x03", "Llamada / Remate 3 compases", 1},
    {"alca03", "Está más clara la tarde", 1},
    {"alca04", "Quién te ha 'quitaito' el color", 1},
    {"algu04x04", "Llamada / Remate 4 compases", 1},
    {"algu00", "Silencio", 1},
    {"alesco060", "Escobilla Lenta 60", 2},
    {"espera", "Espera 1 segundo", 1},
    {"alesco170", "Escobilla Media 170", 2},
    {"alco05", "Tapado Bulerías", 4},
    {"alca10", "Según me ha dicho mi prima", 1},
    {"algu11x02", "Sólo Compás x 2", 1},
    {"algu06", "Llamada / Remate Bulerías", 1},
    {"alca12", "¿Cómo quieres que te abra?", 1},
    {"algu10", "Cierre Bulerías", 1},
}};

constexpr std::array<ReadyMadeEntry, 20> kLargoSolea{{
    {"sogu03", "Falseta Soleá 1", 1},
    {"sogu04", "Falseta Soleá 2", 1},
    {"soca00", "Salida Soleá", 1},
    {"sogu02", "Llamada", 1},
    {"soca01", "A quién le contare yo", 1},
    {"sogu06", "Falseta Soleá 4", 1},
    {"sogu02", "Llamada", 1},
    {"soca02", "Los pasitos que voy dando", 1},
    {"sogu02", "Llamada", 1},
    {"soesco50pu", "Escobilla Pulgar 50", 2},
    {"soesco50ra", "Escobilla Rasgeo 50", 2},
    {"sogu25", "Escobilla Soleá", 2},
    {"sogu07", "Cambio a Soleá por Bulería", 1},
    {"soca11", "Quien mal anda mal acaba", 1},
    {"soca14", "Dolor de mare mía", 1},
    {"espera", "Espera 1 segundo", 1},
    {"sogu22", "Sólo compás Bulería", 1},
    {"soca21", "Tana, tana, tana", 1},
    {"soca22", "Ya levántate gitana", 1},
    {"sogu21", "Remate Bulerías", 1},
}};

}  // namespace

std::span<const ReadyMadeEntry> readyMadeDance(ReadyMadeLength length, TablaoPalo palo) {
  // Tested first because the flag below tells only two palos apart: None (1000) would otherwise
  // count as not Alegrías and get a Soleá dance.
  if (palo != TablaoPalo::Solea && palo != TablaoPalo::Alegrias) return {};
  const bool alegrias = palo == TablaoPalo::Alegrias;
  switch (length) {
    case ReadyMadeLength::Corto:
      // Arrays of 10 and 9 entries are different types, so both arms become spans to give the
      // conditional one type.
      return alegrias ? std::span<const ReadyMadeEntry>(kCortoAlegrias) : std::span<const ReadyMadeEntry>(kCortoSolea);
    case ReadyMadeLength::Medio:
      return alegrias ? std::span<const ReadyMadeEntry>(kMedioAlegrias) : std::span<const ReadyMadeEntry>(kMedioSolea);
    case ReadyMadeLength::Largo:
      return alegrias ? std::span<const ReadyMadeEntry>(kLargoAlegrias) : std::span<const ReadyMadeEntry>(kLargoSolea);
  }
  // Reached only by a length cast from a number outside the three enumerators.
  return {};
}

void writeReadyMadeDance(std::span<const ReadyMadeEntry> dance, DanceListState& list) {
  // Stops at whichever ends first, the sequence or the list. Index 0 goes to slot 1; after a
  // 9-entry dance, slots 10 and up keep what they held.
  for (std::size_t i = 0; i < dance.size() && i < std::size_t(DanceListState::kSlots); ++i) {
    // The slot takes clip, plays, label, while ReadyMadeEntry has the label second.
    list.setSlot(int(i) + 1, {std::string(dance[i].clip), dance[i].plays, std::string(dance[i].label)});
  }
}

}  // namespace velzora
