#include <gtest/gtest.h>

#include "drawn_screens.h"
#include "platform/sdl/offscreen_stage.h"

namespace velzora::drawn_screens {
namespace {

// Pixels where two pictures of the same size differ.
int differingPixels(const plat::OffscreenStage& a, const plat::OffscreenStage& b) {
  int differ = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) differ += a.pixel(x, y) != b.pixel(x, y);
  return differ;
}

// A window that only repaints what changed shows, pixel for pixel, what a
// drawing of the whole stage shows: from one app's tree to another's, from
// the home screen to every main screen, and on while each one runs (beat
// clocks ticking, lists moving), at the window's opening scale and at the
// stage's own.
TEST(ChangedArea, RepaintingWhatChangedShowsWhatAWholeDrawingShows) {
  for (const double scale : {0.7, 1.0}) {
    plat::OffscreenStage window(int(plat::kStageWidth), int(plat::kStageHeight), scale);
    plat::OffscreenStage whole(int(plat::kStageWidth), int(plat::kStageHeight), scale);
    ASSERT_TRUE(window.ready() && whole.ready());
    for (const Screen& screen : screens()) {
      SCOPED_TRACE(std::string(screen.name) + " at scale " + std::to_string(scale));
      screens_test::ScreensApp s;
      // Asked anew each time: reaching a screen may launch the app again,
      // and a new launch has a new tree.
      const auto root = [&]() -> const plat::Container& { return s.driver.platform().stage.root(); };
      const auto compare = [&] {
        window.drawChanges(root());
        whole.draw(root());
        EXPECT_EQ(differingPixels(window, whole), 0);
      };
      compare();  // from the last screen's tree to a new app's
      EXPECT_EQ(window.drawChanges(root()).w, 0) << "nothing changed";
      screen.reach(s);
      compare();
      for (int step = 0; step < 3; ++step) {
        s.driver.runFrames(7);
        compare();
      }
    }
  }
}

// A beat clock's tick repaints its own face, not the window.
TEST(ChangedArea, ATickingBeatClockRepaintsLittleOfTheStage) {
  screens_test::ScreensApp s;
  screenNamed("compas-playing-solea").reach(s);
  const plat::Container& root = s.driver.platform().stage.root();
  plat::OffscreenStage window(int(plat::kStageWidth), int(plat::kStageHeight), 0.7);
  window.draw(root);
  double largest = 0;
  int repaints = 0;
  for (int frame = 0; frame < 60; ++frame) {
    s.driver.runFrames(1);
    const SDL_Rect area = window.drawChanges(root);
    repaints += area.w > 0;
    largest = std::max(largest, double(area.w) * area.h / (plat::kStageWidth * plat::kStageHeight));
  }
  EXPECT_GT(repaints, 0) << "the clock ticked";
  EXPECT_LT(largest, 0.15) << "the largest repaint, as a share of the stage";
}

}  // namespace
}  // namespace velzora::drawn_screens
