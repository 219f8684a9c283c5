#pragma once
// The body of the compás player's side menu: the version, two markers of
// the current view and a credits panel shown by a double click.

#include <memory>
#include <string>

#include "compas/nube.h"
#include "platform/display.h"
#include "platform/event_loop.h"

namespace velzora {

struct CompasPlayer;

class Menu : public plat::Clip {
 public:
  // It marks the views of `player` and shows `version`.
  Menu(CompasPlayer& player, plat::EventLoop& loop, const std::string& version);

  Nube* nubemetronomo = nullptr;  // marks the metronome entry while the metronome is on
  Nube* nubereloj = nullptr;      // marks the clock entry while the metronome or a palo list shows
  plat::TextField* textoversion = nullptr;
  plat::Button* copyright = nullptr;
  plat::Clip* bexta = nullptr;  // credits

  void siempremenu();  // every display frame
  void mostrarverdad();  // double click on copyright

 private:
  CompasPlayer& player_;
  const std::string& version_;
  std::unique_ptr<plat::DisplayObject> marginWindow_;
};

}  // namespace velzora
