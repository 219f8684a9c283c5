#include <gtest/gtest.h>

#include <string>

#include "drawn_screens.h"
#include "platform/sdl/offscreen_stage.h"
#include "services/side_menu_margin.h"

namespace velzora::drawn_screens {
namespace {

// The most that a shaded ground changes from one pixel to the next.
constexpr int kSmoothStep = 4;

// Whether anything but the menu's own panel is drawn over the rectangle:
// what the stage draws after the menu, and the menu's children.
bool onlyPanelAt(const plat::DisplayObject& menu, const plat::Rect& r) {
  const auto& body = dynamic_cast<const plat::Container&>(menu);
  for (std::size_t i = 0; i < body.numChildren(); ++i)
    if (body.childAt(i)->name() != "margen" && drawnOver(*body.childAt(i), r)) return false;
  return !coveredAt(menu, r);
}

// An open side menu reads as one panel from its left edge to the stage's
// right edge: along a row where only its ground is drawn, the colour never
// steps from one pixel to the next (where the part of it that slides meets
// the part that stays, say).
TEST(SideMenuPanel, AnOpenSideMenuIsOneEvenGround) {
  struct Case {
    const char* screen;
    const char* menu;
  };
  for (const Case& c : {Case{"compas-side-menu", "instanciamenu"}, Case{"dance-builder-side-menu", "instanciamenuVantal"}}) {
    SCOPED_TRACE(c.screen);
    screens_test::ScreensApp s;
    screenNamed(c.screen).reach(s);
    const plat::DisplayObject& menu = s.driver.get(c.menu);
    const DrawnWithAndWithoutText drawn(s.driver.platform().stage.root());
    ASSERT_TRUE(drawn.ready());
    const int x0 = int(kSideMenuLeftX) + 8, x1 = int(plat::kStageWidth) - 1;
    int rows = 0, stepped = 0, steepest = 0, atX = 0, atY = 0;
    for (int y = 0; y < int(plat::kStageHeight); y += 4) {
      if (!onlyPanelAt(menu, {double(x0), double(y), double(x1 - x0), 1})) continue;
      ++rows;
      bool steps = false;
      for (int x = x0; x < x1; ++x) {
        const int d = channelDifference(drawn.without.pixel(x, y), drawn.without.pixel(x + 1, y));
        steps = steps || d > kSmoothStep;
        if (d > steepest) steepest = d, atX = x, atY = y;
      }
      stepped += steps;
    }
    EXPECT_EQ(stepped, 0) << "of " << rows << " rows; the steepest, " << steepest << ", at (" << atX << ", " << atY << ")";
    EXPECT_GT(rows, 20) << "rows of the open menu show its ground alone";
  }
}

}  // namespace
}  // namespace velzora::drawn_screens
