#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "drawn_screens.h"
#include "platform/sdl/offscreen_stage.h"
#include "styles/style_list_table.h"

namespace velzora::drawn_screens {
namespace {

constexpr double kScale = 2;
constexpr std::uint32_t kRim = 0x8C5A34FF;

bool rim(std::uint32_t pixel) { return channelDifference(pixel, kRim) <= 40; }

// How many pixels of the rim a line crosses from (x, y) on in steps (dx, dy).
int rimAcross(const plat::OffscreenStage& picture, int x, int y, int dx, int dy) {
  while (!rim(picture.pixel(x, y)) && std::abs(dx * x + dy * y) < 4000) x += dx, y += dy;
  int n = 0;
  for (; rim(picture.pixel(x, y)); x += dx, y += dy) ++n;
  return n;
}

// A style list's board is drawn to the list's length, 6 rows or 42: its rim
// is as thick along its top as down its side in every list, not stretched
// with the board.
TEST(ListRim, EveryStyleListsRimIsAsThickAlongItsTopAsDownItsSide) {
  const char* tabs[] = {"BotonCante", "BotonGuitarra", "BotonCompas", "BotonBaile"};
  for (const char* palo : {"botonalegrias", "botonsolea"}) {
    screens_test::ScreensApp s;
    s.tapHome(palo);
    for (const char* tab : tabs) {
      s.driver.tap(tab);
      s.driver.runFrames(3);
      for (const styles::StyleListSpec& spec : styles::kStyleLists) {
        const plat::DisplayObject& list = s.driver.get(std::string(spec.instance));
        if (!shown(list)) continue;
        SCOPED_TRACE(std::string(spec.instance));
        plat::OffscreenStage picture(int(plat::kStageWidth), int(plat::kStageHeight), kScale);
        ASSERT_TRUE(picture.ready());
        picture.draw(s.driver.platform().stage.root());
        const plat::Rect r = list.globalContentRect();
        const int middle = int((r.x + r.width * 0.75) * kScale);
        const int top = rimAcross(picture, middle, int(r.y * kScale), 0, 1);
        const int side = rimAcross(picture, int((r.x + r.width) * kScale) - 1, int((r.y + 100) * kScale), -1, 0);
        EXPECT_GT(side, 0);
        EXPECT_LE(std::abs(top - side), 1) << "the rim is " << top << " pixels along the top, " << side << " down the side";
      }
    }
  }
}

}  // namespace
}  // namespace velzora::drawn_screens
