#pragma once
// Which screen shows, in named states: the mode (the compás player while its
// logo shows, the dance builder otherwise) and the panels of the dance
// builder. The back key and the handlers that act by screen ask here, so the
// rules that tell one screen from another are written once.

#include <array>
#include <cstddef>

#include "platform/display.h"

namespace velzora {

enum class AppMode { CompasPlayer, Tablao };

// The panels that lie over the dance builder's lists.
enum class DanceBuilderPanel { SavedDances, ClipInfo, SoloCompas, KaraokeAlegrias, KaraokeSolea, Tutorial, Count };

class ScreenState {
 public:
  // The parts that own the objects give them here once they are built.
  void setModeMark(const plat::DisplayObject* logo) { logo_ = logo; }
  void setPanel(DanceBuilderPanel panel, const plat::DisplayObject* object) { panels_[index(panel)] = object; }
  // The tempo button shows while the dance builder's lists are on screen.
  void setListControls(const plat::DisplayObject* controls) { listControls_ = controls; }
  // The dance list's idle mark shows while no dance plays.
  void setDanceListIdleMark(const plat::DisplayObject* mark) { idleMark_ = mark; }

  AppMode mode() const { return logo_->visible() ? AppMode::CompasPlayer : AppMode::Tablao; }
  bool shows(DanceBuilderPanel panel) const { return panels_[index(panel)]->visible(); }
  bool showsAnyPanel() const {
    for (const plat::DisplayObject* panel : panels_)
      if (panel->visible()) return true;
    return false;
  }
  bool showsListControls() const { return listControls_->visible(); }
  bool danceListIdle() const { return idleMark_->visible(); }

 private:
  static std::size_t index(DanceBuilderPanel panel) { return std::size_t(panel); }

  const plat::DisplayObject* logo_ = nullptr;
  const plat::DisplayObject* listControls_ = nullptr;
  const plat::DisplayObject* idleMark_ = nullptr;
  std::array<const plat::DisplayObject*, std::size_t(DanceBuilderPanel::Count)> panels_{};
};

}  // namespace velzora
