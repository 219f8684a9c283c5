/*
 * Checks what a ScreenState reports about its mode, its panels and the list controls. The fixture
 * hands it pointers to its own display objects once, and the tests then change an object's
 * visibility and ask the state again.
 */
#include "services/screen_state.h"

#include <gtest/gtest.h>

#include <array>

namespace velzora {
namespace {

struct Screens : ::testing::Test {
  Screens() {
    for (std::size_t i = 0; i < panels.size(); ++i) {
      // Panels start hidden so that showsAnyPanel begins false; the controls keep a new object's
      // default, which is visible.
      panels[i].setVisible(false);
      screen.setPanel(DanceBuilderPanel(i), &panels[i]);
    }
    screen.setListControls(&controls);
  }
  plat::DisplayObject controls;
  std::array<plat::DisplayObject, std::size_t(DanceBuilderPanel::Count)> panels;
  ScreenState screen;
};

TEST_F(Screens, TheModeIsTheOneLastEntered) {
  EXPECT_EQ(screen.mode(), AppMode::CompasPlayer);
  screen.enter(AppMode::Tablao);
  EXPECT_EQ(screen.mode(), AppMode::Tablao);
  screen.enter(AppMode::CompasPlayer);
  EXPECT_EQ(screen.mode(), AppMode::CompasPlayer);
}

TEST_F(Screens, EachPanelIsAskedByItsName) {
  EXPECT_FALSE(screen.showsAnyPanel());
  for (std::size_t i = 0; i < panels.size(); ++i) {
    SCOPED_TRACE(i);
    panels[i].setVisible(true);
    EXPECT_TRUE(screen.showsAnyPanel());
    // With one panel visible at a time, a slot tied to the wrong object fails for some pair of i
    // and j.
    for (std::size_t j = 0; j < panels.size(); ++j) EXPECT_EQ(screen.shows(DanceBuilderPanel(j)), i == j);
    panels[i].setVisible(false);
  }
}

TEST_F(Screens, ListControlsAreTheirObject) {
  EXPECT_TRUE(screen.showsListControls());
  controls.setVisible(false);
  EXPECT_FALSE(screen.showsListControls());
}

}  // namespace
}  // namespace velzora
