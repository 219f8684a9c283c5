#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "drawn_screens.h"
#include "platform/sdl/offscreen_stage.h"

namespace velzora::drawn_screens {
namespace {

// The window opens at 0.7 of the stage's size; at that size no text the
// screens show is set smaller than this many of the window's pixels.
constexpr double kDefaultWindowScale = 0.7;
constexpr double kSmallestPixels = 12;

TEST(TextSize, NoTextOnTheScreensIsSetTooSmallAtTheDefaultWindow) {
  for (const Screen& screen : screens()) {
    SCOPED_TRACE(screen.name);
    screens_test::ScreensApp s;
    screen.reach(s);
    plat::OffscreenStage picture(int(plat::kStageWidth), int(plat::kStageHeight), kDefaultWindowScale);
    ASSERT_TRUE(picture.ready());
    picture.draw(s.driver.platform().stage.root());
    for (const auto& line : picture.drawnLines()) {
      const plat::Rect& at = line.at;
      const bool onStage = at.x < plat::kStageWidth && at.y < plat::kStageHeight && at.x + at.width > 0 &&
                           at.y + at.height > 0;
      if (!shown(*line.object) || !onStage) continue;
      const double pixels = line.size * kDefaultWindowScale;
      EXPECT_GE(pixels, kSmallestPixels - 1e-3) << line.object->name() << " \"" << line.text << "\" is set at " << pixels
                                         << " px";
    }
  }
}

}  // namespace
}  // namespace velzora::drawn_screens
