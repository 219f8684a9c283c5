#include <gtest/gtest.h>

#include <map>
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
  forEachScreen([](screens_test::ScreensApp&, plat::Container& root) {
    plat::OffscreenStage picture(int(plat::kStageWidth), int(plat::kStageHeight), kDefaultWindowScale);
    ASSERT_TRUE(picture.ready());
    picture.draw(root);
    for (const auto& line : picture.drawnLines()) {
      const plat::Rect& at = line.at;
      const bool onStage = at.x < plat::kStageWidth && at.y < plat::kStageHeight && at.x + at.width > 0 &&
                           at.y + at.height > 0;
      if (!shown(*line.object) || !onStage) continue;
      const double pixels = line.size * kDefaultWindowScale;
      EXPECT_GE(pixels, kSmallestPixels - 1e-3) << line.object->name() << " \"" << line.text << "\" is set at " << pixels
                                         << " px";
    }
  });
}

// Under its title a notice sets all its text lines at one size, wrapped within
// its card: a line set larger or smaller than the rest reads as another kind
// of text.
TEST(TextSize, ANoticeSetsItsLinesAtOneSizeUnderItsTitle) {
  const struct {
    const char* screen;
    const char* notice;
    const char* title;
  } cases[] = {{"offline-notice", "aviso04online", "Titulo"},
               {"store-notice", "avisoalmacen", "Titulo"},
               {"launch-message-first", "Mensaje01", "texto00"},
               {"launch-message-third", "Mensaje03", "texto00"},
               {"launch-message-fifth", "Mensaje04", "texto00"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    screens_test::ScreensApp s;
    screenNamed(c.screen).reach(s);
    plat::OffscreenStage picture(int(plat::kStageWidth), int(plat::kStageHeight), kDefaultWindowScale);
    ASSERT_TRUE(picture.ready());
    picture.draw(s.driver.platform().stage.root());
    const plat::DisplayObject& notice = s.driver.get(c.notice);
    std::map<double, std::string> sizes;
    for (const auto& line : picture.drawnLines())
      if (within(*line.object, notice) && dynamic_cast<const plat::TextField*>(line.object) &&
          line.object->name() != c.title)
        sizes[line.size] += "\"" + line.text + "\" ";
    EXPECT_EQ(sizes.size(), 1u) << ::testing::PrintToString(sizes);
  }
}

}  // namespace
}  // namespace velzora::drawn_screens
