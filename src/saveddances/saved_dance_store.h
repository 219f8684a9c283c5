#pragma once
// Saving the dance list as one of the five dances of a palo, and opening a
// saved dance back into the list. A save writes all 60 keys within one
// event, so the store commits them together: a dance has all of its keys
// or none.

#include "platform/local_store.h"
#include "services/dance_builder_palo.h"

namespace velzora {

struct AppStores;
struct DanceListState;

// The store of the dance builder's palo: Alegrías (palocantes 1) or Soleá
// (0); null for any other palo, or before the stores are open.
plat::LocalStore* savedDanceStore(const AppStores& stores, TablaoPalo palocantes);

// Slots 1..20 into dance 1..5: every clip, then every play count, then
// every label, stored as they stand.
void saveDance(plat::LocalStore& store, int dance, const DanceListState& list);

// Dance 1..5 into slots 1..20, all of them. A slot whose clip, count or
// label is missing, or whose clip or label is not text, opens empty
// ("vacio", 1, "..."); a count that is not a whole number of 0 or more
// opens as 1, since the list would never count up to it.
void openDance(const plat::LocalStore& store, int dance, DanceListState& list);

// Whether dance 1..5 holds something to show: its first slot's label is
// text other than "...".
bool savedDanceShows(const plat::LocalStore& store, int dance);

}  // namespace velzora
