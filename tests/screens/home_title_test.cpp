#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "drawn_screens.h"
#include "platform/sdl/offscreen_stage.h"

namespace velzora::drawn_screens {
namespace {

int brightness(std::uint32_t rgba) { return int((rgba >> 24) & 0xFF) + int((rgba >> 16) & 0xFF) + int((rgba >> 8) & 0xFF); }

// The home screen's title stands on the rosette drawn behind it: the middle
// of its letters, as drawn, lies within a few pixels of the rosette's middle.
TEST(HomeTitle, TheTitleIsCentredOnTheRosetteBehindIt) {
  screens_test::ScreensApp s;
  const plat::Rect field = s.driver.get("homemovieclip/titulohome").globalContentRect();
  const DrawnWithAndWithoutText drawn(s.driver.platform().stage.root());
  ASSERT_TRUE(drawn.ready());
  const int y0 = int(field.y), y1 = int(field.y + field.height);

  // The letters: the columns where the texts change the picture.
  int left = drawn.withText.width(), right = -1;
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < drawn.withText.width(); ++x)
      if (std::abs(brightness(drawn.withText.pixel(x, y)) - brightness(drawn.without.pixel(x, y))) > 90) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  ASSERT_LT(left, right) << "the title is drawn";

  // The rosette: where its glow lifts the wall's even shade, along the row
  // through the title's middle.
  const int row = (y0 + y1) / 2;
  int darkest = 3 * 255;
  for (int x = 0; x < drawn.without.width(); ++x) darkest = std::min(darkest, brightness(drawn.without.pixel(x, row)));
  int glowLeft = drawn.without.width(), glowRight = -1;
  for (int x = 0; x < drawn.without.width(); ++x)
    if (brightness(drawn.without.pixel(x, row)) > darkest + 4) {
      glowLeft = std::min(glowLeft, x);
      glowRight = std::max(glowRight, x);
    }
  ASSERT_LT(glowLeft, glowRight) << "a rosette is drawn behind the title";
  EXPECT_NEAR((left + right) / 2.0, (glowLeft + glowRight) / 2.0, 4);
}

}  // namespace
}  // namespace velzora::drawn_screens
