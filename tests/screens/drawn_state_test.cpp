#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "drawn_screens.h"
#include "platform/sdl/offscreen_stage.h"

namespace velzora::drawn_screens {
namespace {

// The words drawn over an object's rectangle and not covered.
std::set<std::string> wordsOver(const plat::OffscreenStage& picture, const plat::Rect& r) {
  std::set<std::string> words;
  for (const auto& line : picture.drawnLines()) {
    const plat::Point centre{line.at.x + line.at.width / 2, line.at.y + line.at.height / 2};
    if (r.contains(centre) && shown(*line.object) && !coveredAt(*line.object, line.at)) words.insert(line.text);
  }
  return words;
}

// The dance's play control reads as what a tap on it does: play while the
// list is idle, stop while a dance runs.
TEST(DrawnState, TheDancePlayControlReadsPlayWhenIdleAndStopWhileADanceRuns) {
  const struct {
    const char* screen;
    const char* reads;
    const char* never;
  } cases[] = {
      {"dance-list", "Play", "Stop"},
      {"dance-playing", "Stop", "Play"},
      {"dance-after-stop", "Play", "Stop"},
      {"dance-after-end", "Play", "Stop"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    screens_test::ScreensApp s;
    screenNamed(c.screen).reach(s);
    plat::OffscreenStage picture(int(plat::kStageWidth), int(plat::kStageHeight));
    ASSERT_TRUE(picture.ready());
    picture.draw(s.driver.platform().stage.root());
    const std::set<std::string> words = wordsOver(picture, s.driver.get("botonplay").globalContentRect());
    EXPECT_TRUE(words.count(c.reads)) << "the control does not read " << c.reads;
    EXPECT_FALSE(words.count(c.never)) << "the control reads " << c.never;
  }
}

// Pixels of a part of two pictures that differ.
int differing(const plat::OffscreenStage& a, const plat::OffscreenStage& b, const plat::Rect& r) {
  int differ = 0;
  for (int y = int(r.y); y < int(r.y + r.height); ++y)
    for (int x = int(r.x); x < int(r.x + r.width); ++x) differ += a.pixel(x, y) != b.pixel(x, y);
  return differ;
}

// Pixels of two same-sized parts of a picture that differ.
int differing(const plat::OffscreenStage& picture, const plat::Rect& a, const plat::Rect& b) {
  int differ = 0;
  for (int y = 0; y < int(a.height); ++y)
    for (int x = 0; x < int(a.width); ++x) {
      const std::uint32_t p = picture.pixel(int(a.x) + x, int(a.y) + y);
      const std::uint32_t q = picture.pixel(int(b.x) + x, int(b.y) + y);
      differ += channelDifference(p, q) > 16;
    }
  return differ;
}

// Of the four track tabs, the tab of the list shown stands apart: the
// others are drawn alike, it is drawn otherwise.
TEST(DrawnState, TheTabOfTheListShownIsDrawnApartFromTheOthers) {
  const char* const tabs[] = {"BotonCompas", "BotonCante", "BotonGuitarra", "BotonBaile"};
  const struct {
    const char* screen;
    const char* chosen;
  } cases[] = {{"dance-builder", "BotonCante"}, {"info-falseta", "BotonGuitarra"}, {"info-verse", "BotonCante"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    screens_test::ScreensApp s;
    screenNamed(c.screen).reach(s);
    plat::OffscreenStage picture(int(plat::kStageWidth), int(plat::kStageHeight));
    ASSERT_TRUE(picture.ready());
    picture.draw(s.driver.platform().stage.root(), /*withText=*/false);
    const plat::Rect chosen = s.driver.get(c.chosen).globalContentRect();
    const double area = chosen.width * chosen.height;
    for (const char* tab : tabs) {
      if (std::string(tab) == c.chosen) continue;
      const plat::Rect other = s.driver.get(tab).globalContentRect();
      EXPECT_GT(differing(picture, chosen, other), area / 3) << c.chosen << " is drawn as " << tab;
      for (const char* third : tabs) {
        if (std::string(third) == c.chosen || std::string(third) == tab) continue;
        EXPECT_LT(differing(picture, other, s.driver.get(third).globalContentRect()), area / 10)
            << tab << " and " << third << " are not drawn alike";
      }
    }
  }
}

void buttonsWithin(const plat::DisplayObject& object, std::vector<const plat::DisplayObject*>& out) {
  if (!object.visible() || object.isMask()) return;
  if (dynamic_cast<const plat::Button*>(&object)) out.push_back(&object);
  if (const auto* container = dynamic_cast<const plat::Container*>(&object))
    for (std::size_t i = 0; i < container->numChildren(); ++i) buttonsWithin(*container->childAt(i), out);
}

// The empty dance list's picture and hint stand beside its rows: drawing
// them changes nothing of what is seen of a row's buttons.
TEST(DrawnState, TheEmptyListsPictureAndHintLeaveItsRowsInSight) {
  screens_test::ScreensApp s;
  screenNamed("dance-builder").reach(s);
  const plat::Container& root = s.driver.platform().stage.root();
  plat::DisplayObject& picture = s.driver.get("FolderImage");
  plat::DisplayObject& hint = s.driver.get("comienzos");
  ASSERT_TRUE(shown(picture) && shown(hint)) << "the list is empty";
  const DrawnWithAndWithout drawn(root, {&picture, &hint});
  ASSERT_TRUE(drawn.ready());
  std::vector<const plat::DisplayObject*> rowButtons;
  buttonsWithin(s.driver.get("listadobailes"), rowButtons);
  ASSERT_FALSE(rowButtons.empty());
  for (const plat::DisplayObject* button : rowButtons) {
    const plat::Rect seen = overlap(seenArea(*button, button->globalContentRect()), {0, 0, plat::kStageWidth, plat::kStageHeight});
    if (seen.empty()) continue;
    EXPECT_EQ(differing(drawn.whole, drawn.without, seen), 0) << button->name() << " lies under the empty list's picture or hint";
  }
}

}  // namespace
}  // namespace velzora::drawn_screens
