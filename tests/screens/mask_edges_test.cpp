#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawn_screens.h"
#include "platform/sdl/offscreen_stage.h"

namespace velzora::drawn_screens {
namespace {

// The window opens at 0.7 of the stage in whole pixels, 448 by 795.
constexpr double kOpeningScale = int(plat::kStageHeight * 0.7) / plat::kStageHeight;

int pixelAt(double stageUnits) { return int(std::lround(stageUnits * kOpeningScale)); }

struct Masked {
  plat::DisplayObject* object;
  plat::Rect window;
};

void collect(plat::DisplayObject& object, std::vector<Masked>& out) {
  if (!object.visible() || object.isMask()) return;
  const bool drawing = !object.art().empty() || (object.fill() & 0xFF) != 0;
  if (drawing && object.mask() && shown(object)) out.push_back({&object, object.mask()->globalBounds()});
  if (auto* container = dynamic_cast<plat::Container*>(&object))
    for (std::size_t i = 0; i < container->numChildren(); ++i) collect(*container->childAt(i), out);
}

// A drawing that fills its mask's window is seen to the window's edges at
// the scale the window opens at: the rim of a board in a window that fits
// it is drawn whole, the pixel column or row that a window's edge falls in
// is not lost to rounding.
TEST(MaskEdges, ADrawingThatFillsItsWindowIsSeenToTheWindowsEdges) {
  int checked = 0;
  forEachScreen([&](screens_test::ScreensApp&, plat::Container& root) {
    std::vector<Masked> masked;
    collect(root, masked);
    for (const Masked& m : masked) {
      const plat::Rect drawn = m.object->globalContentRect();
      const plat::Rect& w = m.window;
      const bool fills = drawn.x <= w.x && drawn.y <= w.y && drawn.x + drawn.width >= w.x + w.width &&
                         drawn.y + drawn.height >= w.y + w.height;
      if (!fills || coveredAt(*m.object, w)) continue;
      ++checked;
      plat::OffscreenStage whole(int(plat::kStageWidth), int(plat::kStageHeight), kOpeningScale);
      plat::OffscreenStage without(int(plat::kStageWidth), int(plat::kStageHeight), kOpeningScale);
      ASSERT_TRUE(whole.ready() && without.ready());
      whole.draw(root);
      m.object->setVisible(false);
      without.draw(root);
      m.object->setVisible(true);

      const int left = pixelAt(w.x), right = pixelAt(w.x + w.width) - 1;
      const int top = pixelAt(w.y), bottom = pixelAt(w.y + w.height) - 1;
      struct Edge {
        const char* side;
        bool across;  // a column, walked down; else a row, walked along
        int at;
      };
      for (const Edge& e : {Edge{"left", true, left}, Edge{"right", true, right}, Edge{"top", false, top},
                            Edge{"bottom", false, bottom}}) {
        int seen = 0, samples = 0;
        const int from = e.across ? top + 20 : left + 20, to = e.across ? bottom - 20 : right - 20;
        for (int i = from; i <= to; i += 5) {
          const int x = e.across ? e.at : i, y = e.across ? i : e.at;
          ++samples;
          seen += whole.pixel(x, y) != without.pixel(x, y);
        }
        EXPECT_GE(seen * 2, samples) << m.object->name() << " is lost along its window's " << e.side << " edge, pixel "
                                     << e.at << ": seen at " << seen << " of " << samples;
      }
    }
  });
  EXPECT_GT(checked, 0) << "the style lists fill their windows";
}

}  // namespace
}  // namespace velzora::drawn_screens
