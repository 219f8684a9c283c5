/*
 * Checks the state that dragging a list leaves in shellScreens. A press sets the list's buttonflag
 * and presstageamplitude1 to 1 and keeps the grab distance in extra; a release puts the first two
 * back to 0. Until the first press on a list they are empty, which is a different state from 0.
 */
#include "screens_app.h"

namespace velzora::screens_test {
namespace {

TEST(ScreensDrag, ReleaseBeforeAnyPressLeavesEverythingUnset) {
  ScreensApp s;
  AppRoot& app = s.app();
  s.driver.tapAt({320, 1100});
  EXPECT_FALSE(app.shellScreens.extra.has_value());
  EXPECT_FALSE(app.shellScreens.presstageamplitude1.has_value());
  for (const auto& flag : app.shellScreens.buttonflag) EXPECT_FALSE(flag.has_value());
}

TEST(ScreensDrag, PressGrabsTheListAtThePointer) {
  ScreensApp s;
  AppRoot& app = s.app();
  s.tapHome("botonsolea");
  // The pointer is put 40 below the list's top, so extra must be 40: with the list at y 500, for
  // instance, the press is at 540 and 540 - 500 = 40.
  const plat::Point grab{300, app.danceList.listadobailes->y() + 40};
  s.driver.pressAt(grab);
  EXPECT_EQ(app.shellScreens.buttonflag[ShellScreens::kDanceListDrag], 1);
  EXPECT_EQ(app.shellScreens.extra, 40);
  EXPECT_EQ(app.shellScreens.presstageamplitude1, 1);
  s.driver.releaseAt(grab);
  EXPECT_EQ(app.shellScreens.buttonflag[ShellScreens::kDanceListDrag], 0) << "a tap starts and ends a drag";
  EXPECT_EQ(app.shellScreens.presstageamplitude1, 0);
}

TEST(ScreensDrag, ReleaseOffTheListEndsTheDragOfEveryList) {
  ScreensApp s;
  AppRoot& app = s.app();
  s.tapHome("botonsolea");  // SoleaCante shows
  // One style list and the dance list are tried in the same app, so the second pass also shows
  // that the first drag left nothing behind.
  for (int list : {ShellScreens::kFirstStyleListDrag + 4, ShellScreens::kDanceListDrag}) {
    SCOPED_TRACE(list);
    plat::DisplayObject* dragged = app.shellScreens.listaArrastrable(list);
    s.driver.pressAt({300, dragged->globalBounds().y + 20});
    ASSERT_EQ(app.shellScreens.buttonflag[std::size_t(list)], 1);
    s.driver.moveTo({300, 5});
    s.driver.releaseAt({300, 5});  // over the title, far off the list
    EXPECT_EQ(app.shellScreens.buttonflag[std::size_t(list)], 0);
    EXPECT_EQ(app.shellScreens.presstageamplitude1, 0);
  }
}

TEST(ScreensDrag, StageReleaseAloneEndsAPressedListsDrag) {
  // Whichever of the nine release handlers runs first ends the drag.
  for (int handler : {2, 5, 12}) {
    SCOPED_TRACE(handler);
    ScreensApp s;
    AppRoot& app = s.app();
    // The handlers are called directly, without a pointer, so that a single release handler is
    // seen to end the drag alone.
    app.shellScreens.desplazar(11);
    app.shellScreens.upstage(handler);
    EXPECT_EQ(app.shellScreens.buttonflag[11], 0);
    EXPECT_EQ(app.shellScreens.presstageamplitude1, 0);
    app.shellScreens.buttonflag[11] = 1;  // a later release without a press changes nothing
    // presstageamplitude1 is already 0 here, so the flag set by hand must survive the release.
    app.shellScreens.upstage(handler);
    EXPECT_EQ(app.shellScreens.buttonflag[11], 1);
  }
}

}  // namespace
}  // namespace velzora::screens_test
