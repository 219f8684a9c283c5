#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "drawn_screens.h"
#include "platform/sdl/offscreen_stage.h"

namespace velzora::drawn_screens {
namespace {

// A space at the sheet's size: what two words need between their letters
// to read as two, in stage units.
constexpr double kWordGap = 6;

bool withinKaraoke(const plat::DisplayObject& object) {
  for (const plat::DisplayObject* o = &object; o; o = o->parent())
    if (o->name().rfind("karaoke", 0) == 0 && o->parent() && !o->parent()->parent()) return true;
  return false;
}

plat::Rect seenOnStage(const plat::DisplayObject& object, const plat::Rect& r) {
  return overlap(seenArea(object, r), {0, 0, plat::kStageWidth, plat::kStageHeight});
}

// The first and last column of a line's box where its letters changed the
// picture; {0, -1} when none did.
std::pair<int, int> inkColumns(const DrawnWithAndWithoutText& drawn, const plat::Rect& at) {
  int first = 0, last = -1;
  for (int x = std::max(0, int(at.x)); x < std::min(int(plat::kStageWidth), int(std::ceil(at.x + at.width))); ++x)
    for (int y = std::max(0, int(at.y)); y < std::min(int(plat::kStageHeight), int(std::ceil(at.y + at.height))); ++y)
      if (channelDifference(drawn.withText.pixel(x, y), drawn.without.pixel(x, y)) >= 48) {
        if (last < 0) first = x;
        last = x;
        break;
      }
  return {first, last};
}

// On the sung sheets, the letters of two neighbouring words on a line stand
// apart by at least a space; a syllable ending in "-" goes on in the next.
TEST(KaraokeSheet, NeighbouringWordsOfALineStandASpaceApart) {
  for (const char* name : {"karaoke-mid-song", "karaoke-mid-song-chords", "karaoke-muted"}) {
    SCOPED_TRACE(name);
    screens_test::ScreensApp s;
    screenNamed(name).reach(s);
    const DrawnWithAndWithoutText drawn(s.driver.platform().stage.root());
    ASSERT_TRUE(drawn.ready());
    // The syllables seen whole, by the line they are set on, left to right.
    std::map<int, std::map<double, const plat::SceneRenderer::DrawnLine*>> lines;
    for (const auto& line : drawn.withText.drawnLines()) {
      if (line.object->name() != "silaba" || !shown(*line.object) || !withinKaraoke(*line.object)) continue;
      const plat::Rect seen = seenOnStage(*line.object, line.at);
      if (seen.width * seen.height + 0.5 < line.at.width * line.at.height) continue;
      lines[int(std::lround(line.at.y))][line.at.x] = &line;
    }
    int pairs = 0;
    for (const auto& [y, syllables] : lines) {
      const plat::SceneRenderer::DrawnLine* left = nullptr;
      for (const auto& [x, right] : syllables) {
        if (left && left->text.back() != '-') {
          const int leftEnd = inkColumns(drawn, left->at).second;
          const int rightStart = inkColumns(drawn, right->at).first;
          EXPECT_GE(rightStart - leftEnd - 1, kWordGap)
              << "\"" << left->text << "\" runs into \"" << right->text << "\" on the line at y " << y;
          ++pairs;
        }
        left = right;
      }
    }
    EXPECT_GT(pairs, 20) << "too few words seen to judge";
  }
}

// Through a whole song with its chords shown, each line and chord on the
// sheet is seen whole inside the sheet's window, or not at all: none is
// cut by the window's edges, at its start, as it scrolls or at its end.
// The red copy is left out: the wipe shows part of it over a whole plain
// syllable.
TEST(KaraokeSheet, EveryLineAndChordIsSeenWholeOrNotAtAll) {
  for (const char* palo : {"botonalegrias", "botonsolea"}) {
    SCOPED_TRACE(palo);
    screens_test::ScreensApp s;
    karaokeSong(s, palo, 1, 0);
    AppRoot& app = s.app();
    KaraokePlayer& player = *(app.shell.palocantes == TablaoPalo::Solea ? app.karaoke.karaokesolea : app.karaoke.karaokealegrias);
    s.driver.tap(player.name() + "/botonkaraokeacordes");
    plat::OffscreenStage picture(int(plat::kStageWidth), int(plat::kStageHeight));
    ASSERT_TRUE(picture.ready());
    int seenWhole = 0;
    for (int sample = 0; sample < 160 && player.karaokecompasrojo->visible(); ++sample) {
      s.driver.runMs(sample % 2 ? 430 : 270);
      picture.draw(s.driver.platform().stage.root());
      for (const auto& line : picture.drawnLines()) {
        if (!withinKaraoke(*line.object) || !shown(*line.object)) continue;
        if (line.object->name() != "silaba" && line.object->name() != "acorde") continue;
        if (line.object->parent()->name().rfind("letraenrojo", 0) == 0) continue;
        const plat::Rect seen = seenOnStage(*line.object, line.at);
        if (seen.empty()) continue;
        const bool whole = seen.width * seen.height + 0.5 >= line.at.width * line.at.height;
        seenWhole += whole;
        EXPECT_TRUE(whole) << line.object->name() << " \"" << line.text << "\" is cut at y " << line.at.y << " at "
                           << s.driver.nowMs() << " ms";
      }
    }
    EXPECT_GT(seenWhole, 1000) << "the song was not seen";
  }
}

}  // namespace
}  // namespace velzora::drawn_screens
