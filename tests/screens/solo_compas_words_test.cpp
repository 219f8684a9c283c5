#include <gtest/gtest.h>

#include <string>

#include "drawn_screens.h"
#include "platform/sdl/offscreen_stage.h"

namespace velzora::drawn_screens {
namespace {

// The size a word of the panel is drawn at on the stage; 0 when it is not drawn.
double drawnSize(const plat::Container& root, const plat::DisplayObject& panel, const std::string& word) {
  plat::OffscreenStage picture(int(plat::kStageWidth), int(plat::kStageHeight));
  if (!picture.ready()) return 0;
  picture.draw(root);
  for (const auto& line : picture.drawnLines())
    if (line.text == word && shown(*line.object) && within(*line.object, panel)) return line.size;
  return 0;
}

// The solo-compás panel's play control reads Play while it is stopped and
// Stop while it plays, both words drawn at one size, as are the words of the
// guitar control beside it: the control does not shrink as it changes.
TEST(SoloCompasWords, PlayAndStopAreDrawnAtOneSize) {
  screens_test::ScreensApp s;
  screenNamed("solo-compas").reach(s);
  const plat::Container& root = s.driver.platform().stage.root();
  const plat::DisplayObject& panel = s.driver.get("fader");
  const double play = drawnSize(root, panel, "Play"), guitar = drawnSize(root, panel, "Guitarra");
  s.driver.tap("fader/botonstopsolocompas");
  s.driver.runMs(500);
  const double stop = drawnSize(root, panel, "Stop");
  ASSERT_GT(play, 0);
  ASSERT_GT(stop, 0);
  EXPECT_NEAR(play, stop, 0.5);
  EXPECT_NEAR(guitar, stop, 0.5);
}

}  // namespace
}  // namespace velzora::drawn_screens
