#include <gtest/gtest.h>

#include <cmath>

#include "platform/platform.h"
#include "platform/sdl/offscreen_stage.h"
#include "services/loading_display.h"
#include "services/placer.h"

namespace velzora {
namespace {

bool gold(std::uint32_t rgba) {
  const int r = int(rgba >> 24), g = int((rgba >> 16) & 0xFF), b = int((rgba >> 8) & 0xFF);
  return r > 150 && g > 100 && b < 140 && r > b + 60;
}

// The loading bar fills as the clip loads: at a given percentage, gold covers
// about that share of the bar's length, and the rest shows the empty groove.
TEST(LoadingBar, ItsGoldFillsTheShareThatHasLoaded) {
  for (int percent : {0, 30, 75, 100}) {
    SCOPED_TRACE(percent);
    plat::Container stage("stage");
    LoadingDisplay loading;
    Placer place(stage, 0);
    loading.build(place);
    loading.showProgress(LoadingOwner::DanceList, std::uint64_t(percent), 100);
    plat::OffscreenStage picture(int(plat::kStageWidth), int(plat::kStageHeight));
    ASSERT_TRUE(picture.ready());
    picture.draw(stage, false);
    const plat::Rect bar = loading.picture()->globalContentRect();
    const int y = int(bar.y + bar.height / 2);
    int golden = 0;
    for (int x = int(bar.x); x < int(bar.x + bar.width); ++x) golden += gold(picture.pixel(x, y)) ? 1 : 0;
    EXPECT_NEAR(golden / bar.width, percent / 100.0, 0.04);
  }
}

}  // namespace
}  // namespace velzora
