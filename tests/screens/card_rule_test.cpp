#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drawn_screens.h"
#include "platform/sdl/offscreen_stage.h"

namespace velzora::drawn_screens {
namespace {

constexpr double kRim = 8;         // the card's frame, left out of the search
constexpr double kTitleReach = 60;  // how far above its rule a title stands at the most
constexpr int kClearance = 6;       // pixels between a title's letters and its rule

// The cards, panels and pages that set texts under a rule.
void collectCards(const plat::DisplayObject& object, std::vector<const plat::DisplayObject*>& out) {
  if (!object.visible() || object.isMask()) return;
  const std::string& art = object.art();
  const bool panel = art.find("card") != std::string::npos || art.find("panel") != std::string::npos ||
                     art == "tutorial";
  if (panel && shown(object)) out.push_back(&object);
  if (const auto* container = dynamic_cast<const plat::Container*>(&object))
    for (std::size_t i = 0; i < container->numChildren(); ++i) collectCards(*container->childAt(i), out);
}

// Gold, as the rules are drawn, not the brown of a frame or a groove.
bool gold(std::uint32_t p) {
  const int r = int(p >> 24), g = int((p >> 16) & 0xFF), b = int((p >> 8) & 0xFF);
  return r >= 0x60 && r - b >= 0x30 && g * 10 >= r * 7;
}

// Whether one unbroken run of gold crosses most of the card at the row: a
// rule, not the edges of a row of buttons.
bool ruled(const plat::OffscreenStage& picture, const plat::Rect& card, int y) {
  int run = 0, longest = 0, pixels = 0;
  for (int x = int(card.x + kRim); x < int(card.x + card.width - kRim); ++x, ++pixels) {
    run = gold(picture.pixel(x, y)) ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest * 10 >= pixels * 6;
}

// The lowest row above `below` where the line's letters are drawn.
int lowestInk(const DrawnWithAndWithoutText& drawn, const plat::Rect& line, int below) {
  for (int y = below - 1; y >= int(line.y); --y)
    for (int x = int(line.x); x < int(line.x + line.width); ++x)
      if (channelDifference(drawn.withText.pixel(x, y), drawn.without.pixel(x, y)) > 64) return y;
  return int(line.y);
}

// A thin gold rule across a card, panel or page sets its title apart from
// what follows: every rule has a line of text just above it, never a rule
// under nothing, and the title's letters stand clear of the rule.
TEST(CardRule, EveryRuleAcrossACardStandsUnderATitle) {
  int cardsSeen = 0;
  forEachScreen([&](screens_test::ScreensApp&, plat::Container& root) {
    const DrawnWithAndWithoutText drawn(root);
    ASSERT_TRUE(drawn.ready());
    std::vector<const plat::DisplayObject*> cards;
    collectCards(root, cards);
    for (const plat::DisplayObject* card : cards) {
      const plat::Rect c = seenArea(*card, card->globalContentRect());
      if (c.empty()) continue;
      ++cardsSeen;
      for (int y = int(c.y + kRim); y < int(c.y + c.height - kRim); ++y) {
        if (!ruled(drawn.without, c, y) || ruled(drawn.without, c, y - 4) || ruled(drawn.without, c, y + 4)) continue;
        // A rule, or the room for its title, under something drawn over the card is not seen as such.
        if (coveredAt(*card, {c.x, y - kTitleReach, c.width, kTitleReach + 2})) continue;
        const plat::Rect* title = nullptr;
        for (const auto& line : drawn.withText.drawnLines()) {
          const double bottom = line.at.y + line.at.height;
          if (shown(*line.object) && line.at.y >= c.y && bottom <= y + 1 && bottom >= y - kTitleReach &&
              line.at.x >= c.x && line.at.x + line.at.width <= c.x + c.width)
            title = &line.at;
        }
        EXPECT_TRUE(title) << card->name() << " has a rule at y " << y << " with no title above it";
        if (title) {
          const int gap = y - 1 - lowestInk(drawn, *title, y);
          EXPECT_GE(gap, kClearance) << card->name() << "'s title runs down to " << gap << " px above its rule";
        }
        y += 4;
      }
    }
  });
  EXPECT_GT(cardsSeen, 0) << "the screens show cards";
}

}  // namespace
}  // namespace velzora::drawn_screens
