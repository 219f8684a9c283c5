#include "platform/sdl/stage_viewport.h"

#include <gtest/gtest.h>

#include "platform/display.h"
#include "platform/event_loop.h"
#include "platform/platform.h"
#include "platform/stage.h"

namespace plat {
namespace {

constexpr double kW = kStageWidth, kH = kStageHeight;

TEST(StageViewport, FitsTheStageInAnyWindowKeepingItsShapeBetweenBars) {
  struct Case {
    double windowWidth, windowHeight;
    StageViewport expected;
  };
  const Case cases[] = {
      {640, 1136, {1, 0, 0, 640, 1136}},           // the stage's own size
      {1280, 1136, {1, 320, 0, 640, 1136}},        // wider: bars left and right
      {640, 1500, {1, 0, 182, 640, 1136}},         // taller: bars above and below
      {448, 796, {0.7, 0, 0, 448, 795}},           // the window at 0.7 of the stage
      {448, 795, {0.6998, 0, 0, 448, 795}},        // the window as it opens: every pixel of it
      {1000, 568, {0.5, 340, 0, 320, 568}},        // a wide, low window
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.windowWidth << "x" << c.windowHeight);
    const StageViewport v = StageViewport::fit(c.windowWidth, c.windowHeight, kW, kH);
    EXPECT_NEAR(v.scale, c.expected.scale, 1e-3);
    EXPECT_EQ(v.left, c.expected.left);
    EXPECT_EQ(v.top, c.expected.top);
    EXPECT_EQ(v.width, c.expected.width);
    EXPECT_EQ(v.height, c.expected.height);
  }
}

TEST(StageViewport, WindowPointsMapToStagePointsAndTheBarsLieOffTheStage) {
  const StageViewport wide = StageViewport::fit(1000, 568, kW, kH);  // stage at 340..660, scale 0.5
  EXPECT_EQ(wide.toStage({340, 0}), (Point{0, 0}));
  EXPECT_EQ(wide.toStage({500, 284}), (Point{320, 568}));
  EXPECT_EQ(wide.toStage({659.5, 567.5}), (Point{639, 1135}));
  // A click in the right-hand bar lands where the screens park objects.
  EXPECT_EQ(wide.toStage({890, 116}), (Point{1100, 232}));
  EXPECT_LT(wide.toStage({339.6, 100}).x, 0);  // just left of the stage: not its first column

  // The window as it opens: its last pixels show the stage's last row and column.
  const StageViewport opening = StageViewport::fit(448, 795, kW, kH);
  const Point corner = opening.toStage({447.5, 794.5});
  EXPECT_TRUE(corner.x > 639 && corner.x < kW && corner.y > 1135 && corner.y < kH) << corner.x << "," << corner.y;

  const StageViewport tall = StageViewport::fit(640, 1500, kW, kH);  // bars of 182 above and below
  EXPECT_LT(tall.toStage({320, 100}).y, 0);
  EXPECT_GE(tall.toStage({320, 1400}).y, kH);
}

// The two halves together: every click in a bar of a resized window reaches
// no object, whatever lies parked beyond the stage's edges.
TEST(StageViewport, ClicksInTheBarsReachNoObject) {
  EventLoop loop{30};
  Stage stage{loop, kW, kH};
  for (Rect parked : {Rect{1000, 0, 640, 1136}, Rect{-1500, 0, 1500, 1136}, Rect{0, 1136, 640, 1000},
                      Rect{0, -1000, 640, 1000}}) {
    auto& button = stage.root().addChild(std::make_unique<Button>("parked"), parked);
    button.setFill(0xFFFFFFFF);
  }
  int taps = 0;
  for (std::size_t i = 0; i < stage.root().numChildren(); ++i)
    stage.root().childAt(i)->on(MouseEventType::Press, [&](MouseEvent&) { ++taps; });

  for (auto [w, h] : {std::pair{1400.0, 1136.0}, std::pair{640.0, 1700.0}, std::pair{1920.0, 1080.0}}) {
    const StageViewport v = StageViewport::fit(w, h, kW, kH);
    for (double x = 0; x < w; x += 7)
      for (double y = 0; y < h; y += 7) {
        const bool inBar = x < v.left || x >= v.left + v.width || y < v.top || y >= v.top + v.height;
        if (!inBar) continue;
        const Point p = v.toStage({x, y});
        stage.pointerDown(p.x, p.y);
        stage.pointerUp(p.x, p.y);
      }
  }
  EXPECT_EQ(taps, 0);
}

}  // namespace
}  // namespace plat
