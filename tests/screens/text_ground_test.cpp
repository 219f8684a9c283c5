#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "drawn_screens.h"
#include "platform/sdl/offscreen_stage.h"

namespace velzora::drawn_screens {
namespace {

// A sharp step of colour between a pixel and the next one across or down:
// an edge of something drawn, which the smooth shading of a ground has not.
constexpr int kEdgeStep = 40;
// More edge pixels than this under a line: a drawing runs through it.
constexpr int kMostEdgePixels = 6;

// Pixels of the drawing without its texts, in the box a line of text is set
// in, where something drawn has an edge.
int edgesUnder(const plat::OffscreenStage& picture, const plat::Rect& at) {
  const int x0 = std::max(0, int(std::ceil(at.x)) + 1), y0 = std::max(0, int(std::ceil(at.y)) + 1);
  const int x1 = std::min(picture.width() - 1, int(std::floor(at.x + at.width)) - 1);
  const int y1 = std::min(picture.height() - 1, int(std::floor(at.y + at.height)) - 1);
  int edges = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const std::uint32_t here = picture.pixel(x, y);
      edges += std::max(channelDifference(here, picture.pixel(x + 1, y)), channelDifference(here, picture.pixel(x, y + 1))) >= kEdgeStep;
    }
  return edges;
}

// Where a line can be seen on the stage.
plat::Rect seenOnStage(const plat::DisplayObject& object, const plat::Rect& r) {
  return overlap(seenArea(object, r), {0, 0, plat::kStageWidth, plat::kStageHeight});
}

// Every line of text lies on a plain ground: the box it is set in holds no
// edge of an icon beside it, a mark of its button's drawing, a rule or a
// tile's picture, so no drawing runs into its letters.
TEST(TextGround, NoDrawingRunsIntoALineOfText) {
  for (const Screen& screen : screens()) {
    SCOPED_TRACE(screen.name);
    screens_test::ScreensApp s;
    screen.reach(s);
    const plat::Container& root = s.driver.platform().stage.root();
    const DrawnWithAndWithoutText drawn(root);
    ASSERT_TRUE(drawn.ready());
    for (const auto& line : drawn.withText.drawnLines()) {
      const plat::Rect at = seenOnStage(*line.object, line.at);
      if (!shown(*line.object) || at.empty() || coveredAt(*line.object, at)) continue;
      const int edges = edgesUnder(drawn.without, at);
      EXPECT_LE(edges, kMostEdgePixels) << line.object->name() << " \"" << line.text << "\" at " << line.at.x << ","
                                        << line.at.y << " " << line.at.width << "x" << line.at.height << ": "
                                        << edges << " edge pixels of a drawing under it";
    }
  }
}

// No line of text runs to the stage's left or right edge, where its first
// or last letter is cut off by the window's side.
TEST(TextGround, EveryLineKeepsOffTheStagesSides) {
  constexpr double kMargin = 2;
  for (const Screen& screen : screens()) {
    SCOPED_TRACE(screen.name);
    screens_test::ScreensApp s;
    screen.reach(s);
    const plat::Container& root = s.driver.platform().stage.root();
    plat::OffscreenStage picture(int(plat::kStageWidth), int(plat::kStageHeight));
    ASSERT_TRUE(picture.ready());
    picture.draw(root);
    for (const auto& line : picture.drawnLines()) {
      const plat::Rect at = seenOnStage(*line.object, line.at);
      if (!shown(*line.object) || at.empty() || coveredAt(*line.object, at)) continue;
      EXPECT_GE(line.at.x, kMargin) << line.object->name() << " \"" << line.text << "\" starts at x " << line.at.x;
      EXPECT_LE(line.at.x + line.at.width, plat::kStageWidth - kMargin)
          << line.object->name() << " \"" << line.text << "\" ends at x " << line.at.x + line.at.width;
    }
  }
}

}  // namespace
}  // namespace velzora::drawn_screens
