#include <gtest/gtest.h>

#include <algorithm>

#include "drawn_screens.h"
#include "platform/sdl/offscreen_stage.h"

namespace velzora::drawn_screens {
namespace {

// How far, in stage units, the letters of a text keep at the least from the
// rim of the card they are written on.
constexpr double kCardPadding = 3;

// The nearest drawing that a line of text lies on: an ancestor with artwork
// of its own under the line.
const plat::DisplayObject* cardOf(const plat::DisplayObject& text, const plat::Rect& line) {
  for (const plat::DisplayObject* o = text.parent(); o && o->parent(); o = o->parent())
    if (!o->art().empty() && !overlap(o->globalContentRect(), line).empty()) return o;
  return nullptr;
}

// Text written on a card keeps clear of the card's rim: no letter touches or
// crosses its frame.
TEST(CardPadding, TextsKeepClearOfTheRimOfTheirCard) {
  forEachScreen([](screens_test::ScreensApp&, plat::Container& root) {
    plat::OffscreenStage picture(int(plat::kStageWidth), int(plat::kStageHeight));
    ASSERT_TRUE(picture.ready());
    picture.draw(root);
    for (const auto& line : picture.drawnLines()) {
      if (!shown(*line.object) || line.text.empty()) continue;
      const plat::DisplayObject* card = cardOf(*line.object, line.at);
      if (!card) continue;
      const plat::Rect rim = card->globalContentRect();
      const plat::Rect& at = line.at;
      const double room = std::min({at.x - rim.x, at.y - rim.y, rim.x + rim.width - at.x - at.width,
                                    rim.y + rim.height - at.y - at.height});
      EXPECT_GE(room, kCardPadding) << line.object->name() << " \"" << line.text << "\" at " << at.x << "," << at.y << " "
                                    << at.width << "x" << at.height << " on " << card->name() << " " << rim.x << ","
                                    << rim.y << " " << rim.width << "x" << rim.height;
    }
  });
}

}  // namespace
}  // namespace velzora::drawn_screens
