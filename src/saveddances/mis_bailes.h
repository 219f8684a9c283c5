#pragma once
// The my-dances panel: for each of the five saved dances of the dance
// builder's palo an open button, a save button and a marker that shows
// whether the dance holds something; the short, medium and long ready-made
// dances; a close button; and a flash over the row just saved. Every button
// acts on the press. The panel keeps no data: the dances live in the
// palo's store, the slots in the dance list.

#include <array>

#include "platform/display.h"
#include "platform/event_loop.h"
#include "platform/local_store.h"
#include "saveddances/ready_made_dances.h"

namespace velzora {

struct AppStores;
struct DanceBuilderPalo;
struct DanceListState;
struct StartupProgress;

// What the panel uses of the other parts.
struct MisBailesUses {
  plat::EventLoop& loop;
  const StartupProgress& startup;
  const AppStores& stores;
  const DanceBuilderPalo& palo;
  DanceListState& list;
};

// The save flash: stops on entering frame 1, hides itself on entering frame
// 7, so frames 1 to 6 are seen.
class AnimacionSave_71 final : public plat::Clip {
 public:
  static constexpr int kFrames = 7;
  static constexpr int kHidingFrame = 7;
  AnimacionSave_71();
};

class MisBailes final : public plat::Clip {
 public:
  explicit MisBailes(const MisBailesUses& uses);

  // Where the panel stands on the stage.
  static constexpr plat::Rect kBounds{40, 150, 560, 670};
  // The flash's y over the row of each saved dance, in the panel's units.
  static constexpr std::array<double, 6> kSaveFlashY{0, 265, 327, 387, 447, 507};

  plat::Button* botonsalir = nullptr;
  plat::Button* botonbailecorto = nullptr;
  plat::Button* botonbailemedio = nullptr;
  plat::Button* botonbailelargo = nullptr;
  // Indexed by the dance, 1..5 (index 0 unused).
  std::array<plat::Button*, 6> botonopenmibaile{};
  std::array<plat::Button*, 6> botonsavemibaile{};
  std::array<plat::Clip*, 6> open{};
  AnimacionSave_71* saveanimacion = nullptr;
  plat::Clip* save1 = nullptr;
  plat::Clip* negrura = nullptr;

  // Every display frame, shown or hidden: the markers follow the palo's store.
  void siempreaqui();
  void aalir();
  void savebaile(int dance);
  void leerbaile(int dance);
  void crearbailecorto() { crearbaile(ReadyMadeLength::Corto); }
  void crearbailemedio() { crearbaile(ReadyMadeLength::Medio); }
  void crearbailelargo() { crearbaile(ReadyMadeLength::Largo); }

 private:
  void crearbaile(ReadyMadeLength length);
  plat::LocalStore* store() const;

  MisBailesUses uses_;
};

}  // namespace velzora
