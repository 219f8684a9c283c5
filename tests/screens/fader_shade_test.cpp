/*
 * Draws the same stage twice, once with the knob's glow showing and once with it hidden, and
 * counts the pixels that differ outside the track. Each screen and knob end gets a fresh app, so
 * no state carries over. Comparing pictures rather than rectangles lets the glow's box overhang
 * the track, as long as nothing is painted there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "drawn_screens.h"
#include "loopplayer/knob_fader.h"
#include "platform/sdl/offscreen_stage.h"

namespace velzora::drawn_screens {
namespace {

// The glow that follows a fader's knob stays on the track: with the knob at
// either end, nothing of it is drawn beyond the track's ends, nor above or
// below the track.
TEST(FaderShade, TheKnobsGlowStaysOnItsTrackAtBothEnds) {
  struct Case {
    const char* screen;
    const char* fader;
  };
  for (const Case& c : {Case{"compas-playing-solea", "fader1"}, Case{"solo-compas", "fader"}}) {
    for (double knob : {0.0, double(slideramplitude_85::kMaxX)}) {
      SCOPED_TRACE(std::string(c.screen) + ", knob at " + std::to_string(knob));
      screens_test::ScreensApp s;
      screenNamed(c.screen).reach(s);
      auto& fader = dynamic_cast<KnobFader&>(s.driver.get(c.fader));
      fader.slider->setX(knob);
      // The glow is looked up only after this frame has run with the knob in its new place.
      s.driver.runFrames(1);
      plat::Clip* glow = nullptr;
      // If several are visible the last one is taken; the others stay in both pictures and cancel
      // out.
      for (plat::Clip* shade : {fader.sombraslider2, fader.sombrasliderder2, fader.sombrasliderizq2})
        if (shade->visible()) glow = shade;
      ASSERT_NE(glow, nullptr);

      plat::Container& root = s.driver.platform().stage.root();
      plat::OffscreenStage whole(int(plat::kStageWidth), int(plat::kStageHeight));
      plat::OffscreenStage without(int(plat::kStageWidth), int(plat::kStageHeight));
      ASSERT_TRUE(whole.ready() && without.ready());
      whole.draw(root);
      glow->setVisible(false);
      without.draw(root);
      glow->setVisible(true);

      const plat::Rect track = fader.botonspeed->globalContentRect();
      const plat::Rect shade = glow->globalContentRect();
      int beyond = 0;
      // Both boxes are widened to whole pixels, so a pixel the track partly covers counts as on
      // it: a track from 10.4 to 20.2 owns columns 10 to 20.
      for (int y = int(std::floor(shade.y)); y < int(std::ceil(shade.y + shade.height)); ++y)
        for (int x = int(std::floor(shade.x)); x < int(std::ceil(shade.x + shade.width)); ++x) {
          const bool offTrack = x < int(std::floor(track.x)) || x >= int(std::ceil(track.x + track.width)) ||
                                y < int(std::floor(track.y)) || y >= int(std::ceil(track.y + track.height));
          beyond += offTrack && whole.pixel(x, y) != without.pixel(x, y);
        }
      EXPECT_EQ(beyond, 0) << glow->name() << " is drawn off the track";
    }
  }
}

}  // namespace
}  // namespace velzora::drawn_screens
