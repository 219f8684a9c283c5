#pragma once
// The dance list's shared state that start-up sets: the 20 slots (arrays
// indexed 1..20, index 0 unused, as a dancer numbers the rows), the insertion
// cursor and the volume state of the list. Its behaviour comes with the
// dance list itself.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/sound.h"

namespace velzora {

struct DanceListState {
  static constexpr int kSlots = 20;
  template <class T>
  using Slots = std::array<T, kSlots + 1>;

  Slots<std::string> audioinfo{};          // ClipId of each slot, "vacio" = empty
  Slots<std::string> textodescriptivo{};   // row label of each slot
  Slots<int> repetiraudio{};               // plays wanted, 0 = forever
  Slots<int> repeticioneshechas{};         // plays done
  Slots<int> cambiodeaudio{};              // hand-over time, ms
  Slots<bool> done{};                      // armed for hand-over
  Slots<bool> sonando{};                   // the slot now sounding
  Slots<std::shared_ptr<plat::Channel>> canal{};  // canal[1] is shared with the loop player and the style preview
  Slots<std::shared_ptr<plat::Sound>> _mp3_{};

  int cambiadodelistado = 0;  // the slot that the next added clip fills
  bool listadobailedesplegado = false;
  bool silenciar = false;     // while true the volume fader applies no volume
  plat::VolumeTransform volumeAdjust;   // the silencing transform
  plat::VolumeTransform volumeBooster;  // the volume fader's transform above 100 %
  int volumeBoosterNumeral = 0;

  // What a slot holds for the dancer: its clip, its plays wanted and its label.
  struct SlotContent {
    std::string clip;
    int plays = 1;
    std::string label;
  };
  // Slot k (1..20) holds this from now on; what plays is resolved at the
  // next start.
  void setSlot(int k, SlotContent content) {
    const auto slot = std::size_t(k);
    audioinfo[slot] = std::move(content.clip);
    repetiraudio[slot] = content.plays;
    textodescriptivo[slot] = std::move(content.label);
  }
  SlotContent slot(int k) const {
    const auto slot = std::size_t(k);
    return {audioinfo[slot], repetiraudio[slot], textodescriptivo[slot]};
  }

  // No slot is sounding.
  void acomodarsonando() { sonando.fill(false); }
};

}  // namespace velzora
