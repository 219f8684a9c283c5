#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "drawn_screens.h"
#include "platform/sdl/offscreen_stage.h"

namespace velzora::drawn_screens {
namespace {

// The window opens at 0.7 of the stage in whole pixels, 448 by 795: the
// stage is drawn a little under 0.7.
constexpr double kOpeningScale = int(plat::kStageHeight * 0.7) / plat::kStageHeight;

// An opaque drawing over the whole stage.
bool cover(const plat::DisplayObject& object) { return curtain(object) && (object.fill() & 0xFF) == 0xFF; }

// At the scale the window opens at, an opaque drawing over the whole stage
// covers every pixel of the window, the last row and column too: the
// screens drawn with and without what lies beneath it look the same.
TEST(StageEdges, NothingBeneathAWholeStageDrawingShowsAtItsEdges) {
  int covered = 0;
  for (const Screen& screen : screens()) {
    SCOPED_TRACE(screen.name);
    screens_test::ScreensApp s;
    screen.reach(s);
    plat::Container& root = s.driver.platform().stage.root();
    std::optional<std::size_t> top;
    for (std::size_t i = 0; i < root.numChildren(); ++i)
      if (cover(*root.childAt(i))) top = i;
    if (!top) continue;
    ++covered;
    plat::OffscreenStage whole(int(plat::kStageWidth), int(plat::kStageHeight), kOpeningScale);
    plat::OffscreenStage alone(int(plat::kStageWidth), int(plat::kStageHeight), kOpeningScale);
    ASSERT_TRUE(whole.ready() && alone.ready());
    whole.draw(root);
    std::vector<plat::DisplayObject*> beneath;
    for (std::size_t i = 0; i < *top; ++i)
      if (root.childAt(i)->visible()) beneath.push_back(root.childAt(i));
    for (plat::DisplayObject* object : beneath) object->setVisible(false);
    alone.draw(root);
    for (plat::DisplayObject* object : beneath) object->setVisible(true);

    int differ = 0;
    for (int y = 0; y < whole.height(); ++y)
      for (int x = 0; x < whole.width(); ++x) differ += whole.pixel(x, y) != alone.pixel(x, y);
    EXPECT_EQ(differ, 0) << "pixels of what lies beneath " << root.childAt(*top)->name();
  }
  EXPECT_GT(covered, 0) << "the launch messages and the home screen are drawn over the whole stage";
}

}  // namespace
}  // namespace velzora::drawn_screens
