#pragma once
// The three ready-made dances of each palo, short, medium and long: fixed
// sequences written into the first slots of the dance list, each entry with
// its own label (not the style lists' title of its clip).

#include <span>
#include <string_view>

#include "services/dance_builder_palo.h"

namespace velzora {

struct DanceListState;

struct ReadyMadeEntry {
  std::string_view clip;
  std::string_view label;
  int plays;
};

enum class ReadyMadeLength { Corto, Medio, Largo };

// The sequence of a length for palocantes 1 (Alegrías) or 0 (Soleá); empty
// for any other palo.
std::span<const ReadyMadeEntry> readyMadeDance(ReadyMadeLength length, TablaoPalo palo);

// Entry n into slot n; the slots after the sequence stay as they are.
void writeReadyMadeDance(std::span<const ReadyMadeEntry> dance, DanceListState& list);

}  // namespace velzora
