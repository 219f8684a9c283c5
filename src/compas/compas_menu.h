#pragma once
// The body of the compás player's side menu: the version, two markers of
// the current view and a credits panel shown by a double click.

#include <memory>

#include "compas/nube.h"
#include "platform/display.h"

namespace velzora {

class AppRoot;

class Menu : public plat::Clip {
 public:
  explicit Menu(AppRoot& root);

  Nube* nubemetronomo = nullptr;  // marks the metronome entry while the metronome is on
  Nube* nubereloj = nullptr;      // marks the clock entry while the metronome or a palo list shows
  plat::TextField* textoversion = nullptr;
  plat::Button* copyright = nullptr;
  plat::Clip* bexta = nullptr;  // credits

  void siempremenu();  // every display frame
  void mostrarverdad();  // double click on copyright

 private:
  AppRoot& root_;
  std::unique_ptr<plat::DisplayObject> marginWindow_;
};

}  // namespace velzora
