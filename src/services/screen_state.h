#pragma once
// Which screen shows, in named states: the mode, set by the shell where it
// switches between the compás player and the dance builder, and the panels
// of the dance builder, each its owner's object. The back key and the
// handlers that act by screen ask here, so the rules that tell one screen
// from another are written once.

#include <array>
#include <cstddef>

#include "platform/display.h"

namespace velzora {

enum class AppMode { CompasPlayer, Tablao };

// The panels that lie over the dance builder's lists.
enum class DanceBuilderPanel { SavedDances, ClipInfo, SoloCompas, KaraokeAlegrias, KaraokeSolea, Tutorial, Count };

class ScreenState {
 public:
  // The app starts in the compás player, under the home screen.
  void enter(AppMode mode) { mode_ = mode; }
  AppMode mode() const { return mode_; }

  // The parts that own the panels give them here once they are built.
  void setPanel(DanceBuilderPanel panel, const plat::DisplayObject* object) { panels_[index(panel)] = object; }
  // The tempo button shows while the dance builder's lists are on screen.
  void setListControls(const plat::DisplayObject* controls) { listControls_ = controls; }

  bool shows(DanceBuilderPanel panel) const { return panels_[index(panel)]->visible(); }
  bool showsAnyPanel() const {
    for (const plat::DisplayObject* panel : panels_)
      if (panel->visible()) return true;
    return false;
  }
  bool showsListControls() const { return listControls_->visible(); }

 private:
  static std::size_t index(DanceBuilderPanel panel) { return std::size_t(panel); }

  AppMode mode_ = AppMode::CompasPlayer;
  const plat::DisplayObject* listControls_ = nullptr;
  std::array<const plat::DisplayObject*, std::size_t(DanceBuilderPanel::Count)> panels_{};
};

}  // namespace velzora
