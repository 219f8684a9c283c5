#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "drawn_screens.h"
#include "platform/sdl/offscreen_stage.h"

namespace velzora::drawn_screens {
namespace {

bool contains(const plat::Rect& outer, const plat::Rect& inner, double margin) {
  return inner.x - margin >= outer.x && inner.y - margin >= outer.y &&
         inner.x + inner.width + margin <= outer.x + outer.width &&
         inner.y + inner.height + margin <= outer.y + outer.height;
}

// The card a message stands on: the nearest drawing under the text whose
// seen part reaches round all its lines, a panel of its own rather than a
// ground of the whole stage.
const plat::DisplayObject* cardUnder(const plat::DisplayObject& text, const std::vector<plat::Rect>& lines) {
  const plat::Container& parent = *text.parent();
  for (std::size_t i = parent.getChildIndex(&text); i-- > 0;) {
    const plat::DisplayObject& o = *parent.childAt(i);
    if (!o.visible() || o.isMask() || (o.art().empty() && (o.fill() & 0xFF) == 0)) continue;
    const plat::Rect r = seenArea(o, o.globalContentRect());
    if (r.width >= plat::kStageWidth) continue;
    if (std::all_of(lines.begin(), lines.end(), [&](const plat::Rect& l) { return contains(r, l, 8); })) return &o;
  }
  return nullptr;
}

// A dance whose first clip fails to load shows its message for 3000 ms: a
// card of its own, framed, under the whole of it, and nothing but the card
// seen behind its letters, whether the host failed at once or after a part
// of the file, when the loading bar had shown.
TEST(LoadError, TheMessageStandsWholeOnAFramedCardForItsThreeSeconds) {
  for (const char* name : {"dance-load-error", "dance-load-error-midway"}) {
    SCOPED_TRACE(name);
    screens_test::ScreensApp s;
    screenNamed(name).reach(s);
    plat::Container& root = s.driver.platform().stage.root();
    const plat::DisplayObject& message = s.driver.get("txtload");
    // The reach ends half a second after the tap; the message came at once.
    double at = 500;
    for (double until : {500.0, 1700.0, 2900.0}) {
      SCOPED_TRACE(until);
      s.driver.runMs(until - at);
      at = until;
      DrawnWithAndWithoutText drawn(root);
      ASSERT_TRUE(drawn.ready());
      std::vector<plat::Rect> lines;
      std::string said;
      for (const auto& line : drawn.withText.drawnLines())
        if (line.object == &message) {
          lines.push_back(line.at);
          said += line.text + "|";
        }
      ASSERT_EQ(said, "Audio temporary not available. |Try using offline.|");

      const plat::DisplayObject* card = cardUnder(message, lines);
      ASSERT_TRUE(card) << "no card lies under the whole message";
      // The card alone, as drawn with the rest of the stage left out.
      plat::OffscreenStage alone(int(plat::kStageWidth), int(plat::kStageHeight));
      ASSERT_TRUE(alone.ready());
      std::vector<plat::DisplayObject*> others;
      for (std::size_t i = 0; i < root.numChildren(); ++i)
        if (root.childAt(i) != card && root.childAt(i)->visible()) others.push_back(root.childAt(i));
      for (plat::DisplayObject* o : others) o->setVisible(false);
      alone.draw(root, /*withText=*/false);
      for (plat::DisplayObject* o : others) o->setVisible(true);
      for (const plat::Rect& line : lines) {
        int worst = 0;
        for (int y = int(std::ceil(line.y)); y < int(line.y + line.height); ++y)
          for (int x = int(std::ceil(line.x)); x < int(line.x + line.width); ++x)
            worst = std::max(worst, channelDifference(drawn.without.pixel(x, y), alone.pixel(x, y)));
        EXPECT_LE(worst, 2) << "something other than the card is seen behind the line at y " << line.y;
      }
      // Its frame: the card's edge stands out from its ground and from what
      // lies around it.
      const plat::Rect c = card->globalContentRect();
      const int midY = int(c.y + c.height / 2), edgeX = int(c.x + 1.5);
      EXPECT_GT(channelDifference(drawn.without.pixel(edgeX, midY), drawn.without.pixel(int(c.x + 12), midY)), 48);
      EXPECT_GT(channelDifference(drawn.without.pixel(edgeX, midY), drawn.without.pixel(int(c.x - 3), midY)), 48);
    }
  }
}

}  // namespace
}  // namespace velzora::drawn_screens
