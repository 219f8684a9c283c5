#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "drawn_screens.h"
#include "platform/sdl/offscreen_stage.h"

namespace velzora::drawn_screens {
namespace {

// While a dance plays, the list is drawn larger and reaches past the stage's
// right side: its board still ends on the stage, so that its right rim is
// seen, just short of the edge, and not cut off there.
TEST(DanceListBoard, TheExpandedListShowsItsRightRimOnTheStage) {
  screens_test::ScreensApp s;
  screenNamed("dance-playing").reach(s);
  plat::DisplayObject& list = s.driver.get("listadobailes");
  ASSERT_TRUE(s.app().danceList.listadobailedesplegado);

  plat::Container& root = s.driver.platform().stage.root();
  const DrawnWithAndWithout drawn(root, {&list});
  ASSERT_TRUE(drawn.ready());
  const plat::OffscreenStage& whole = drawn.whole;
  const plat::OffscreenStage& without = drawn.without;

  const plat::Rect seen = seenArea(list, list.globalContentRect());
  const int top = int(std::ceil(seen.y)) + 40, bottom = int(std::min<double>(seen.y + seen.height, plat::kStageHeight)) - 40;
  ASSERT_LT(top, bottom);
  int rows = 0;
  for (int y = top; y < bottom; y += 10) {
    int rightmost = -1;
    for (int x = 0; x < whole.width(); ++x)
      if (whole.pixel(x, y) != without.pixel(x, y)) rightmost = x;
    ++rows;
    EXPECT_LT(rightmost, whole.width() - 2) << "row " << y << ": the board is cut by the stage's side";
    EXPECT_GE(rightmost, whole.width() - 40) << "row " << y << ": the board ends far from the stage's side";
  }
  EXPECT_GT(rows, 50);
}

}  // namespace
}  // namespace velzora::drawn_screens
