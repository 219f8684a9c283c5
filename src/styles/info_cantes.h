#pragma once
// The clip information panel: on every frame it shows the record of the
// current style selection in its five text fields (title, performers,
// length in compases, key and capo, verse or explanation). A selection
// without a record leaves the fields empty. Its back button closes it.

#include <array>
#include <string>

#include "platform/display.h"
#include "platform/event_loop.h"

namespace velzora {

class InfoCantesPanel : public plat::Clip {
 public:
  // `selection` is the clip id the dance list holds as its selection.
  InfoCantesPanel(const std::string& selection, plat::EventLoop& loop);

  plat::Button* BotonVolver = nullptr;
  plat::TextField* titulocante01 = nullptr;
  // The five fields, infocante01 to infocante05 (index 0 unused).
  std::array<plat::TextField*, 6> infocante{};

  // A press on the back button: hides the panel, nothing else.
  void volver();
  // Every display frame, shown or hidden.
  void siempreinfo();

 private:
  const std::string& selection_;
};

}  // namespace velzora
