#include <gtest/gtest.h>

#include <string>

#include "dancelist/dance_list_view.h"
#include "drawn_screens.h"

namespace velzora::drawn_screens {
namespace {

// Once eight clips are added the list stands raised and its lowering frame
// shows: the frame lies beside the list's window, so every row seen there
// keeps its label and its repeat button uncovered and takes its taps, and the
// frame's own button brings the list down.
TEST(LoweringFrame, StandsBesideTheRaisedListAndLeavesEveryRowUncovered) {
  screens_test::ScreensApp s;
  raisedSoleaDance(s);
  DanceList& list = s.app().danceList;
  ASSERT_TRUE(list.marcomovil->visible()) << "the list is raised: y " << list.listadobailes->y() << ", cursor "
                                          << list.cambiadodelistado;

  int seenRows = 0;
  for (int k = 1; k <= listadobaile::kRows; ++k) {
    const listadobaile::Row& row = list.listadobailes->rows[std::size_t(k)];
    for (const plat::DisplayObject* part : {static_cast<const plat::DisplayObject*>(row.textodescriptivo),
                                             static_cast<const plat::DisplayObject*>(row.botones)}) {
      const plat::Rect seen = seenArea(*part, part->globalContentRect());
      if (seen.width < 4 || seen.height < 4) continue;
      ++seenRows;
      EXPECT_FALSE(coveredAt(*part, seen)) << part->name() << " is covered";
      if (dynamic_cast<const plat::Button*>(part)) {
        EXPECT_EQ(s.driver.platform().stage.hitTest(seen.x + seen.width / 2, seen.y + seen.height / 2), part)
            << part->name() << " takes no tap";
      }
    }
  }
  EXPECT_GT(seenRows, 8);

  s.driver.tap("marcomovil/bajarmovil");
  s.driver.runFrames(2);
  EXPECT_FALSE(list.marcomovil->visible());
  EXPECT_EQ(list.listadobailes->y(), 635);
}

}  // namespace
}  // namespace velzora::drawn_screens
