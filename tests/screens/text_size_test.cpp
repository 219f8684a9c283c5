#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "drawn_screens.h"
#include "styles/style_list_table.h"
#include "platform/sdl/offscreen_stage.h"

namespace velzora::drawn_screens {
namespace {

// The window opens at 0.7 of the stage's size; at that size no text the
// screens show is set smaller than this many of the window's pixels.
constexpr double kDefaultWindowScale = 0.7;
constexpr double kSmallestPixels = 12;

using DrawnLine = plat::SceneRenderer::DrawnLine;

// Each line of text shown on the stage, drawn at the default window.
void forEachShownLineOf(plat::Container& root, const std::function<void(const DrawnLine&)>& check) {
  plat::OffscreenStage picture(int(plat::kStageWidth), int(plat::kStageHeight), kDefaultWindowScale);
  ASSERT_TRUE(picture.ready());
  picture.draw(root);
  for (const auto& line : picture.drawnLines()) {
    const plat::Rect& at = line.at;
    const bool onStage =
        at.x < plat::kStageWidth && at.y < plat::kStageHeight && at.x + at.width > 0 && at.y + at.height > 0;
    if (shown(*line.object) && onStage) check(line);
  }
}

void forEachShownLine(const std::function<void(const DrawnLine&)>& check) {
  forEachScreen([&](screens_test::ScreensApp&, plat::Container& root) { forEachShownLineOf(root, check); });
}

void expectLargeEnough(const DrawnLine& line) {
  const double pixels = line.size * kDefaultWindowScale;
  EXPECT_GE(pixels, kSmallestPixels - 1e-3) << line.object->name() << " \"" << line.text << "\" is set at " << pixels
                                     << " px";
}

// A line too wide for its field is set smaller than the field asks for, so
// it reads smaller than the texts beside it; the screens' texts wrap or
// have the room to be set at their own size, give or take a pixel's
// rounding.
constexpr double kLeastOfAskedSize = 0.9;

void expectAtItsSize(const DrawnLine& line) {
  EXPECT_GE(line.size, line.asked * kLeastOfAskedSize) << line.object->name() << " \"" << line.text << "\" is set at "
                                                       << line.size << " of the " << line.asked << " its field asks for";
}

TEST(TextSize, NoTextOnTheScreensIsSetTooSmallAtTheDefaultWindow) { forEachShownLine(expectLargeEnough); }

TEST(TextSize, EveryTextOnTheScreensIsSetAtTheSizeItsFieldAsksFor) { forEachShownLine(expectAtItsSize); }

// The launch messages and the notices have texts in several languages; in
// each of them every line reads at its field's size, wrapped within its
// card, and large enough.
TEST(TextSize, TheMessagesReadAtTheirSizeInEveryLanguage) {
  const struct {
    const char* screen;
    std::vector<std::string> languages;
  } cases[] = {{"launch-message-first", {"de", "fr", "es", "ja"}},
               {"launch-message-third", {"de", "fr", "es"}},
               {"launch-message-fifth", {"de", "fr", "es"}},
               {"offline-notice", {"es"}},
               {"store-notice", {"es"}}};
  for (const auto& c : cases)
    for (const std::string& language : c.languages) {
      SCOPED_TRACE(std::string(c.screen) + " " + language);
      screens_test::ScreensApp s(language);
      screenNamed(c.screen).reach(s);
      forEachShownLineOf(s.driver.platform().stage.root(), [](const DrawnLine& line) {
        expectLargeEnough(line);
        expectAtItsSize(line);
      });
    }
}

// Every clip title a row of the dance list can hold reads at the rows'
// size, in the list as edited and as expanded while a dance plays: the
// longest of the style lists' titles fit the row's field.
TEST(TextSize, EveryClipTitleReadsAtTheDanceListRowsSize) {
  std::vector<std::string> titles;
  for (const auto& list : styles::kStyleLists)
    for (const auto& row : list.rows) titles.emplace_back(row.title);
  for (const char* screen : {"dance-list", "dance-playing"}) {
    SCOPED_TRACE(screen);
    ScreenPicture drawn(screen, kDefaultWindowScale);
    ASSERT_TRUE(drawn.picture.ready());
    // The rows seen in the list's window take the titles a few at a time.
    constexpr std::size_t kRowsSeen = 5;
    for (std::size_t from = 0; from < titles.size(); from += kRowsSeen) {
      for (std::size_t k = 1; k <= kRowsSeen; ++k)
        drawn.app.app().danceList.textodescriptivo[k] = from + k - 1 < titles.size() ? titles[from + k - 1] : "...";
      drawn.app.driver.runFrames(1);
      drawn.picture.draw(drawn.root());
      std::size_t seen = 0;
      for (const auto& line : drawn.picture.drawnLines()) {
        if (line.object->name().rfind("textodescriptivo", 0) != 0 || !shown(*line.object) || line.text == "...")
          continue;
        ++seen;
        expectAtItsSize(line);
      }
      EXPECT_EQ(seen, std::min(kRowsSeen, titles.size() - from)) << "titles from " << titles[from];
    }
  }
}

// Under its title a notice sets all its text lines at one size, wrapped within
// its card: a line set larger or smaller than the rest reads as another kind
// of text.
TEST(TextSize, ANoticeSetsItsLinesAtOneSizeUnderItsTitle) {
  const struct {
    const char* screen;
    const char* notice;
    const char* title;
  } cases[] = {{"offline-notice", "aviso04online", "Titulo"},
               {"store-notice", "avisoalmacen", "Titulo"},
               {"launch-message-first", "Mensaje01", "texto00"},
               {"launch-message-third", "Mensaje03", "texto00"},
               {"launch-message-fifth", "Mensaje04", "texto00"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    ScreenPicture drawn(c.screen, kDefaultWindowScale);
    ASSERT_TRUE(drawn.picture.ready());
    const plat::DisplayObject& notice = drawn.app.driver.get(c.notice);
    std::map<double, std::string> sizes;
    for (const auto& line : drawn.picture.drawnLines())
      if (within(*line.object, notice) && dynamic_cast<const plat::TextField*>(line.object) &&
          line.object->name() != c.title)
        sizes[line.size] += "\"" + line.text + "\" ";
    EXPECT_EQ(sizes.size(), 1u) << ::testing::PrintToString(sizes);
  }
}

}  // namespace
}  // namespace velzora::drawn_screens
