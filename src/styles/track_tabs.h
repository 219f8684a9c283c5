#pragma once
// The four track tabs over the style lists: compás, cante, guitarra and
// baile. Each is a drawn clip holding one button; a click on it shows that
// track's list of the current palo. Nothing stores the current track: on
// every frame the tab of the list that shows is drawn as chosen.

#include <string_view>

#include "platform/display.h"
#include "platform/event_loop.h"
#include "styles/style_list_table.h"

namespace velzora {

struct StyleBrowser;

class TrackTabClip : public plat::Clip {
 public:
  TrackTabClip(StyleBrowser& browser, plat::EventLoop& loop, styles::TrackTab track);

  static constexpr double kWidth = 118;
  static constexpr double kHeight = 56;

  styles::TrackTab track() const { return track_; }
  plat::Button* button = nullptr;

 private:
  void markChosen(StyleBrowser& browser);

  styles::TrackTab track_;
};

}  // namespace velzora
