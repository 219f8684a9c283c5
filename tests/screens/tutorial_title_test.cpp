#include <gtest/gtest.h>

#include "drawn_screens.h"
#include "platform/sdl/offscreen_stage.h"

namespace velzora::drawn_screens {
namespace {

constexpr double kTitleReach = 60;  // how far above its rule a title stands at the most

// The first row of the page, from the top, that a gold rule runs across.
int ruleRow(const plat::OffscreenStage& picture, const plat::Rect& page) {
  for (int y = int(page.y); y < int(page.y + page.height); ++y) {
    int gold = 0, pixels = 0;
    for (int x = int(page.x); x < int(page.x + page.width); ++x, ++pixels) {
      const std::uint32_t p = picture.pixel(x, y);
      const int r = int(p >> 24), b = int((p >> 8) & 0xFF);
      gold += r >= 0x60 && r - b >= 0x30;
    }
    if (gold * 10 >= pixels * 6) return y;
  }
  return -1;
}

// Each page of the tutorial opens with a title over the gold rule drawn
// across it; the rule never stands over empty ground.
TEST(TutorialTitle, EveryPagesRuleStandsUnderATitle) {
  screens_test::ScreensApp s;
  screenNamed("tutorial").reach(s);
  auto& tutorial = dynamic_cast<plat::Clip&>(s.driver.get("tutoriales"));
  for (int page = 1; page <= tutorial.totalFrames(); ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    tutorial.gotoAndStop(page);
    s.driver.runFrames(1);
    const DrawnWithAndWithoutText drawn(s.driver.platform().stage.root());
    ASSERT_TRUE(drawn.ready());
    const int rule = ruleRow(drawn.without, tutorial.globalContentRect());
    ASSERT_GE(rule, 0) << "a rule runs across the page";
    bool titled = false;
    for (const auto& line : drawn.withText.drawnLines()) {
      const double bottom = line.at.y + line.at.height;
      titled |= within(*line.object, tutorial) && bottom <= rule + 1 && bottom >= rule - kTitleReach;
    }
    EXPECT_TRUE(titled) << "the rule at y " << rule << " has no title above it";
  }
}

}  // namespace
}  // namespace velzora::drawn_screens
