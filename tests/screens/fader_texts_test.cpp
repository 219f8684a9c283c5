#include <gtest/gtest.h>

#include <set>
#include <string>

#include "drawn_screens.h"
#include "loopplayer/loop_choice_script.h"
#include "platform/sdl/offscreen_stage.h"

namespace velzora::drawn_screens {
namespace {

// The speed fader shows its tempos (the chosen one and the two ends of its
// range) and the small read-out of the knob's place that the loop choice
// keeps; any other number drawn along it means nothing to the user.
TEST(FaderTexts, TheSpeedFaderShowsOnlyItsTemposAndItsKnobsPlace) {
  int seen = 0;
  for (const Screen& screen : screens()) {
    SCOPED_TRACE(screen.name);
    screens_test::ScreensApp s;
    screen.reach(s);
    AppRoot& app = s.app();
    if (!shown(*app.loopPlayer.fader1)) continue;
    ++seen;
    plat::OffscreenStage picture(int(plat::kStageWidth), int(plat::kStageHeight));
    ASSERT_TRUE(picture.ready());
    picture.draw(s.driver.platform().stage.root());
    const std::set<std::string> tempos{std::to_string(app.loopPlayer.velocidadminima), std::to_string(app.loopPlayer.velocidadactual),
                                       std::to_string(app.loopPlayer.velocidadmaxima),
                                       std::to_string(app.loopChoice.scriptAudios->sliderlevel)};
    for (const auto& line : picture.drawnLines())
      if (within(*line.object, *app.loopPlayer.fader1) && shown(*line.object)) {
        EXPECT_TRUE(tempos.count(line.text)) << line.object->name() << " draws \"" << line.text << "\"";
      }
  }
  EXPECT_GT(seen, 0) << "the compás player's screens show the speed fader";
}

}  // namespace
}  // namespace velzora::drawn_screens
