#include <gtest/gtest.h>

#include <algorithm>

#include "compas/compas_layout.h"
#include "drawn_screens.h"
#include "platform/sdl/offscreen_stage.h"

namespace velzora::drawn_screens {
namespace {

// The palo list's backdrop cloud stands aside, at the stage's right edge,
// while a palo is loaded: there it darkens nothing of the player's screen,
// which looks the same drawn with or without it.
TEST(ListCloud, TheCloudSetAsideCastsNothingOnThePlayer) {
  int checked = 0;
  forEachScreen([&](screens_test::ScreensApp& s, plat::Container& root) {
    plat::DisplayObject& cloud = s.driver.get("NubeNegra");
    if (!shown(cloud) || cloud.x() != kNubeAside) return;
    ++checked;
    const DrawnWithAndWithout drawn(root, {&cloud});
    ASSERT_TRUE(drawn.ready());
    int darkened = 0, most = 0;
    for (int y = 0; y < int(plat::kStageHeight); ++y)
      for (int x = int(kNubeAside); x < int(plat::kStageWidth); ++x) {
        const int d = channelDifference(drawn.whole.pixel(x, y), drawn.without.pixel(x, y));
        darkened += d > 2;
        most = std::max(most, d);
      }
    EXPECT_EQ(darkened, 0) << "pixels the cloud changes, by up to " << most;
  });
  EXPECT_GT(checked, 0) << "a screen shows a palo loaded";
}

}  // namespace
}  // namespace velzora::drawn_screens
