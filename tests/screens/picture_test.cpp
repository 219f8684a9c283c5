#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "drawn_screens.h"
#include "platform/sdl/offscreen_stage.h"

namespace velzora::drawn_screens {
namespace {

// Each main screen drawn by the real renderer into a PNG in the build
// directory, to look at; the check is that something was drawn, at the
// stage's size.
TEST(Pictures, EveryMainScreenIsDrawnIntoAPicture) {
  const std::filesystem::path dir = VELZORA_PICTURE_DIR;
  std::filesystem::create_directories(dir);
  for (const Screen& screen : screens()) {
    SCOPED_TRACE(screen.name);
    screens_test::ScreensApp s;
    screen.reach(s);
    plat::OffscreenStage picture(int(plat::kStageWidth), int(plat::kStageHeight));
    ASSERT_TRUE(picture.ready());
    picture.draw(s.driver.platform().stage.root());
    const std::filesystem::path file = dir / (std::string(screen.name) + ".png");
    std::filesystem::remove(file);
    ASSERT_TRUE(picture.savePng(file.string()));
    EXPECT_GT(std::filesystem::file_size(file), 2000u);

    std::set<std::uint32_t> colours;
    for (int y = 0; y < picture.height(); y += 7)
      for (int x = 0; x < picture.width(); x += 7) colours.insert(picture.pixel(x, y));
    EXPECT_GT(colours.size(), 20u) << "a screen of a few flat colours is not drawn";
  }
}

}  // namespace
}  // namespace velzora::drawn_screens
