#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "drawn_screens.h"
#include "platform/sdl/offscreen_stage.h"

namespace velzora::drawn_screens {
namespace {

// The accompaniment row's pictures, each on a tile of its own.
constexpr const char* kTileIcons[] = {"IconoPalmass", "IconoPalmass2", "IconoCajons", "IconoNudilloss",
                                      "IconoPalmasyCajons"};
constexpr double kRing = 8;

// An icon of the row is drawn on its tile: in a ring round the icon the
// picture is not the bare backdrop (the stage's whole-stage drawings alone),
// in each accompaniment set, Soleá's (with its unavailable palmas y cajón)
// and the others'.
TEST(TileGround, EveryAccompanimentIconStandsOnATile) {
  int checked = 0;
  forEachScreen([&](screens_test::ScreensApp& s, plat::Container& root) {
    plat::OffscreenStage whole(int(plat::kStageWidth), int(plat::kStageHeight));
    plat::OffscreenStage bare(int(plat::kStageWidth), int(plat::kStageHeight));
    ASSERT_TRUE(whole.ready() && bare.ready());
    whole.draw(root, /*withText=*/false);
    std::vector<plat::DisplayObject*> hidden;
    for (std::size_t i = 0; i < root.numChildren(); ++i)
      if (root.childAt(i)->visible() && !curtain(*root.childAt(i))) hidden.push_back(root.childAt(i));
    for (plat::DisplayObject* o : hidden) o->setVisible(false);
    bare.draw(root, /*withText=*/false);
    for (plat::DisplayObject* o : hidden) o->setVisible(true);

    for (const char* name : kTileIcons) {
      const plat::DisplayObject* icon = s.driver.find(name);
      if (!icon || !shown(*icon)) continue;
      const plat::Rect r = icon->globalContentRect();
      if (r.x < 0 || r.y < 0 || r.x + r.width > plat::kStageWidth || r.y + r.height > plat::kStageHeight) continue;
      ++checked;
      int ring = 0, bareRing = 0;
      for (int y = int(r.y - kRing); y < int(r.y + r.height + kRing); ++y)
        for (int x = int(r.x - kRing); x < int(r.x + r.width + kRing); ++x) {
          if (r.contains({x + 0.5, y + 0.5})) continue;
          ++ring;
          bareRing += channelDifference(whole.pixel(x, y), bare.pixel(x, y)) <= 4;
        }
      EXPECT_LT(bareRing, ring / 5) << name << " stands on the bare backdrop: " << bareRing << " of " << ring
                                    << " pixels round it";
    }
  });
  EXPECT_GT(checked, 0) << "the compás player's screens show the accompaniment row";
}

}  // namespace
}  // namespace velzora::drawn_screens
