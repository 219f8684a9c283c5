/*
 * Edits the dance list through adds, the clear button and the save button, and reads the slots
 * back. An add writes at the cursor, cambiadodelistado, and then moves it on by one, so the order
 * of adds decides the order of the dance. Slots run from 1 to 20; an empty one holds "vacio", the
 * label "..." and one play. Tests place the cursor or a play count by hand where they need a
 * certain starting state.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "dance_test_app.h"

namespace velzora {
namespace {

using dance_testing::DanceApp;

TEST(DanceListEdits, AnAddWritesTheSlotAtTheCursorAndScrollsFromSlotFourOn) {
  struct Case {
    int cursor;
    bool written;
    std::optional<double> y;  // none: the list stays where it was
  };
  // From slot 4 on, the list moves to 600 - 40 * (cursor - 4): slot 17 gives 600 - 520 = 80 and
  // slot 20 gives -40. A cursor of 21 is past the last slot, so nothing is written or scrolled.
  for (const Case& c : {Case{1, true, {}}, Case{3, true, {}}, Case{4, true, 600}, Case{17, true, 80},
                        Case{18, true, 40}, Case{19, true, 0}, Case{20, true, -40}, Case{21, false, {}}}) {
    SCOPED_TRACE(c.cursor);
    DanceApp t;
    AppRoot& app = t.app();
    app.danceList.cambiadodelistado = c.cursor;
    // Starts away from 1, so that the reset to 1 after the add can be seen.
    app.styleBrowser.repetiraudioinsidemenutema = 7;
    // No slot scrolls to 321, so finding it afterwards proves that the list was left alone.
    app.danceList.listadobailes->setY(321);
    t.add("soca01", "Cante uno");
    if (c.written) {
      EXPECT_EQ(app.danceList.audioinfo[std::size_t(c.cursor)], "soca01");
      EXPECT_EQ(app.danceList.textodescriptivo[std::size_t(c.cursor)], "Cante uno");
      EXPECT_EQ(app.danceList.repetiraudio[std::size_t(c.cursor)], 1);
    }
    // Looks at the other slots too, since an add must not touch them.
    for (int slot = 1; slot <= 20; ++slot) {
      const bool written = slot == c.cursor && c.written;
      EXPECT_EQ(app.danceList.audioinfo[std::size_t(slot)], written ? "soca01" : "vacio") << slot;
    }
    EXPECT_EQ(app.danceList.listadobailes->y(), c.y.value_or(321));
    // The cursor advances even when nothing was written: 21 becomes 22.
    EXPECT_EQ(app.danceList.cambiadodelistado, c.cursor + 1);
    EXPECT_EQ(app.styleBrowser.repetiraudioinsidemenutema, 1);
  }
}

TEST(DanceListEdits, TwentyOneAddsFillTheListInOrderAndTheLastWritesNothing) {
  DanceApp t;
  AppRoot& app = t.app();
  // Clip names repeat every ten adds, so the label, which carries n itself, is what shows the
  // order.
  for (int n = 1; n <= 21; ++n) t.add("sogu0" + std::to_string(n % 10), "clip " + std::to_string(n));
  for (int slot = 1; slot <= 20; ++slot)
    EXPECT_EQ(app.danceList.textodescriptivo[std::size_t(slot)], "clip " + std::to_string(slot));
  EXPECT_EQ(app.danceList.cambiadodelistado, 22);
}

TEST(DanceListEdits, AnAddOverAFilledSlotReplacesItWithOnePlay) {
  // Neither "for ever" (0) nor a higher count may survive, even though the same clip is added
  // again.
  for (int wanted : {0, 5}) {
    DanceApp t;
    AppRoot& app = t.app();
    t.add("soca01", "first");
    t.add("soca02", "second");
    app.danceList.repetiraudio[1] = wanted;
    app.danceList.cambiadodelistado = 1;
    t.add("soca01", "again");
    EXPECT_EQ(app.danceList.audioinfo[1], "soca01");
    EXPECT_EQ(app.danceList.textodescriptivo[1], "again");
    EXPECT_EQ(app.danceList.repetiraudio[1], 1);
    EXPECT_EQ(app.danceList.audioinfo[2], "soca02") << "the cursor moves on to a filled slot";
    EXPECT_EQ(app.danceList.cambiadodelistado, 2);
  }
}

TEST(DanceListEdits, ThePressOnClearEmptiesTheListAndKeepsTheHandOverTimes) {
  DanceApp t;
  AppRoot& app = t.app();
  for (int n = 1; n <= 20; ++n) t.add("soca01", "label");
  app.danceList.repetiraudio[4] = 0;
  // An unlikely number, so that a clear which rewrote this field would show.
  app.danceList.cambiodeaudio[4] = 12345;
  app.clipCatalogue.tempo = 3;
  // The press alone clears the list, without a release.
  t.driver.press("botondeletelistado");
  for (int slot = 1; slot <= 20; ++slot) {
    EXPECT_EQ(app.danceList.audioinfo[std::size_t(slot)], "vacio");
    EXPECT_EQ(app.danceList.textodescriptivo[std::size_t(slot)], "...");
    EXPECT_EQ(app.danceList.repetiraudio[std::size_t(slot)], 1);
  }
  EXPECT_EQ(app.danceList.cambiodeaudio[4], 12345);
  EXPECT_EQ(app.clipCatalogue.tempo, 3);
  EXPECT_EQ(app.danceList.cambiadodelistado, 1);
  EXPECT_EQ(app.danceList.audioinfoSeleccion, "soca01") << "the selection stays";
}

TEST(DanceListEdits, TheSaveButtonOnlyOpensTheSavedDancesPanel) {
  DanceApp t;
  AppRoot& app = t.app();
  t.add("soca01");
  t.add("soca02");
  ASSERT_FALSE(app.savedDances.MiBaile->visible());
  t.driver.tap("botonsavelistado");
  EXPECT_TRUE(app.savedDances.MiBaile->visible());
  EXPECT_EQ(app.danceList.audioinfo[1], "soca01");
  EXPECT_EQ(app.danceList.audioinfo[2], "soca02");
  // Two adds left the cursor at 3; opening the panel neither moves it nor empties the slots.
  EXPECT_EQ(app.danceList.cambiadodelistado, 3);
}

}  // namespace
}  // namespace velzora
