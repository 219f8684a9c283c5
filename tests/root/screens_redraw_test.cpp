// A screen at rest shows nothing new from frame to frame, so the window is
// not drawn again; a visible change is seen.

#include "screens_app.h"

namespace velzora::screens_test {
namespace {

TEST(ScreensRedraw, TheHomeScreenAtRestChangesNothingThatIsShown) {
  ScreensApp s;
  s.driver.runFrames(5);
  const std::uint64_t before = plat::displayRevision();
  s.driver.runFrames(60);
  EXPECT_EQ(plat::displayRevision(), before);

  s.tapHome("botonvelzora");
  s.driver.runFrames(2);
  EXPECT_NE(plat::displayRevision(), before) << "the compás player shows";
}

}  // namespace
}  // namespace velzora::screens_test
