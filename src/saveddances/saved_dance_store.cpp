/*
 * Turns the list's slots into flat keys of a palo's store and back. Saving writes each slot's
 * three values under savedDanceKey; opening rebuilds each slot from the same keys, putting
 * defaults where values are missing or unusable, so both sides must build keys the same way.
 */
#include "saveddances/saved_dance_store.h"

#include <cmath>
#include <limits>
#include <string>

#include "dancelist/dance_list_state.h"
#include "services/app_stores.h"
#include "saveddances/saved_dance_keys.h"

namespace velzora {
namespace {

constexpr const char* kEmptyClip = "vacio";
constexpr const char* kEmptyLabel = "...";

// A play count as the list can count it; none for anything else.
std::optional<int> wholeCount(const plat::StoreValue& value) {
  // Play counts are saved as double, so only a double is accepted; get_if gives null for other
  // types.
  const double* number = std::get_if<double>(&value);
  // These tests must precede the cast, as converting an out-of-range double to int is undefined.
  // 2.5 and -1 give none; 0 passes.
  if (!number || !std::isfinite(*number) || *number < 0 || *number != std::floor(*number) ||
      *number > double(std::numeric_limits<int>::max()))
    return std::nullopt;
  return int(*number);
}

}  // namespace

plat::LocalStore* savedDanceStore(const AppStores& stores, TablaoPalo palocantes) {
  if (palocantes == TablaoPalo::Alegrias) return stores.mibailealegrias.get();
  if (palocantes == TablaoPalo::Solea) return stores.mibailesolea.get();
  return nullptr;
}

void saveDance(plat::LocalStore& store, int dance, const DanceListState& list) {
  for (int slot = 1; slot <= DanceListState::kSlots; ++slot)
    store.set(savedDanceKey(dance, kClipField, slot), list.slot(slot).clip);
  for (int slot = 1; slot <= DanceListState::kSlots; ++slot)
    store.set(savedDanceKey(dance, kPlaysField, slot), double(list.slot(slot).plays));
  for (int slot = 1; slot <= DanceListState::kSlots; ++slot)
    store.set(savedDanceKey(dance, kLabelField, slot), list.slot(slot).label);
}

void openDance(const plat::LocalStore& store, int dance, DanceListState& list) {
  for (int slot = 1; slot <= DanceListState::kSlots; ++slot) {
    auto clip = store.getText(savedDanceKey(dance, kClipField, slot));
    auto label = store.getText(savedDanceKey(dance, kLabelField, slot));
    const plat::StoreValue plays = store.get(savedDanceKey(dance, kPlaysField, slot));
    if (!clip || !label || std::holds_alternative<std::monostate>(plays)) {
      list.setSlot(slot, {kEmptyClip, 1, kEmptyLabel});
      continue;
    }
    // A bad count does not empty the slot: a stored 2.5 opens as 1, with clip and label kept.
    list.setSlot(slot, {std::move(*clip), wholeCount(plays).value_or(1), std::move(*label)});
  }
}

bool savedDanceShows(const plat::LocalStore& store, int dance) {
  // Slot 1 decides alone: a dance whose first label is "..." does not show, even with later slots
  // filled.
  const auto label = store.getText(savedDanceKey(dance, kLabelField, 1));
  return label && *label != kEmptyLabel;
}

}  // namespace velzora
