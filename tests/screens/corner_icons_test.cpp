#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "drawn_screens.h"
#include "platform/sdl/offscreen_stage.h"

namespace velzora::drawn_screens {
namespace {

constexpr double kScale = 2;
// The tiles' drawing: 110 by 60, a rim 2 wide round a rectangle from 1.5
// with corners of radius 10, so the rim's inside edge lies 2.5 from the top.
constexpr double kTileWidth = 110, kTileHeight = 60, kCorner = 11.5;

// A point of the band of ground, 2 wide, that runs just inside the rim along
// the tile's top and round its two upper corners.
bool inClearBand(double vx, double vy) {
  const double cx = std::clamp(vx, kCorner, kTileWidth - kCorner);
  if (vy >= kCorner) return false;
  const double fromCentre = std::hypot(vx - cx, vy - kCorner);
  return fromCentre > 6.5 && fromCentre <= 8.5;
}

// The small picture in the corner of the tempo and guitar buttons stands
// inside the tile's rim, a band of the tile's ground between them, in every
// frame: drawn against the rim, the icon ran into it and through it at the
// window's size.
TEST(CornerIcons, TheTempoAndGuitarIconsKeepClearOfTheirTilesRim) {
  screens_test::ScreensApp s;
  screenNamed("dance-builder").reach(s);
  plat::Container& root = s.driver.platform().stage.root();
  const struct {
    const char* tile;
    const char* button;
    int frames;
  } buttons[] = {{"botonspeed", "botonspeed/botonspeed", 3},
                 {"botonguitarra", "botonguitarra/butonsilenciarguitarspeed", 2}};
  for (const auto& b : buttons) {
    for (int frame = 1; frame <= b.frames; ++frame) {
      SCOPED_TRACE(std::string(b.tile) + " frame " + std::to_string(frame));
      plat::OffscreenStage picture(int(plat::kStageWidth), int(plat::kStageHeight), kScale);
      ASSERT_TRUE(picture.ready());
      picture.draw(root);
      const plat::Rect r = s.driver.get(b.tile).globalContentRect();
      // The ground just inside the rim's straight top.
      const std::uint32_t ground =
          picture.pixel(int((r.x + r.width * 0.9) * kScale), int((r.y + r.height * 4 / kTileHeight) * kScale));
      int crossing = 0, band = 0;
      for (int y = int(r.y * kScale); y < int((r.y + r.height / 2) * kScale); ++y)
        for (int x = int(r.x * kScale); x < int((r.x + r.width) * kScale); ++x) {
          const double vx = ((x + 0.5) / kScale - r.x) * kTileWidth / r.width;
          const double vy = ((y + 0.5) / kScale - r.y) * kTileHeight / r.height;
          if (!inClearBand(vx, vy)) continue;
          ++band;
          crossing += channelDifference(picture.pixel(x, y), ground) > 12;
        }
      EXPECT_GT(band, 100);
      EXPECT_EQ(crossing, 0) << "the icon reaches into the band of ground inside the tile's rim";
      s.driver.tap(b.button);
      s.driver.runFrames(2);
    }
  }
}

}  // namespace
}  // namespace velzora::drawn_screens
