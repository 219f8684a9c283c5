#include <gtest/gtest.h>

#include <algorithm>

#include "drawn_screens.h"
#include "platform/sdl/offscreen_stage.h"

namespace velzora::drawn_screens {
namespace {

// The splash's ground is a dark glow; its drawing is gold.
constexpr int kDarkestGold = 0x70;
constexpr double kBand = 48, kRim = 4;

// A launch message stands alone on the dark of the splash: beside its card
// nothing of the splash's drawing shows, half hidden behind it.
TEST(LaunchCard, NothingOfTheSplashPeeksOutAroundTheCard) {
  const struct {
    const char* screen;
    const char* card;
  } cases[] = {{"launch-message-first", "Mensaje01"},
               {"launch-message-third", "Mensaje03"},
               {"launch-message-fifth", "Mensaje04"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    ScreenPicture drawn(c.screen, 1, /*withText=*/false);
    ASSERT_TRUE(drawn.picture.ready());
    const plat::Rect card = drawn.app.driver.get(c.card).globalContentRect();
    int bright = 0;
    for (int y = int(card.y - kBand); y < int(card.y + card.height + kBand); ++y)
      for (int x = int(card.x - kBand); x < int(card.x + card.width + kBand); ++x) {
        const bool onCard = x >= card.x - kRim && x < card.x + card.width + kRim && y >= card.y - kRim &&
                            y < card.y + card.height + kRim;
        if (onCard) continue;
        const std::uint32_t p = drawn.picture.pixel(x, y);
        bright += std::max({int(p >> 24), int((p >> 16) & 0xFF), int((p >> 8) & 0xFF)}) >= kDarkestGold;
      }
    EXPECT_EQ(bright, 0) << "pixels of the splash's drawing show beside " << c.card;
  }
}

}  // namespace
}  // namespace velzora::drawn_screens
