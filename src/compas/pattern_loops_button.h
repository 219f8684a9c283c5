#pragma once
// The loops button: opens the pattern panel of the current palo's family and
// remembers that the loops hint has done its job.

#include <memory>

#include "platform/display.h"
#include "platform/local_store.h"

namespace velzora {

struct LoopPatterns;
struct LoopPlayer;

class Mas_136 : public plat::Clip {
 public:
  // Opens the panel for `player`'s palo among `patterns`; marks the hint as done in `store`.
  Mas_136(LoopPatterns& patterns, const LoopPlayer& player, std::shared_ptr<plat::LocalStore>& store);

  plat::Button* botonmas = nullptr;

  // The tap on botonmas.
  void mas();

 private:
  LoopPatterns& patterns_;
  const LoopPlayer& player_;
  std::shared_ptr<plat::LocalStore>& store_;
};

}  // namespace velzora
