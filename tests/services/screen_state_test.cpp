#include "services/screen_state.h"

#include <gtest/gtest.h>

#include <array>

namespace velzora {
namespace {

struct Screens : ::testing::Test {
  Screens() {
    screen.setModeMark(&logo);
    for (std::size_t i = 0; i < panels.size(); ++i) {
      panels[i].setVisible(false);
      screen.setPanel(DanceBuilderPanel(i), &panels[i]);
    }
    screen.setListControls(&controls);
    screen.setDanceListIdleMark(&idle);
  }
  plat::DisplayObject logo, controls, idle;
  std::array<plat::DisplayObject, std::size_t(DanceBuilderPanel::Count)> panels;
  ScreenState screen;
};

TEST_F(Screens, TheLogoTellsTheMode) {
  EXPECT_EQ(screen.mode(), AppMode::CompasPlayer);
  logo.setVisible(false);
  EXPECT_EQ(screen.mode(), AppMode::Tablao);
}

TEST_F(Screens, EachPanelIsAskedByItsName) {
  EXPECT_FALSE(screen.showsAnyPanel());
  for (std::size_t i = 0; i < panels.size(); ++i) {
    SCOPED_TRACE(i);
    panels[i].setVisible(true);
    EXPECT_TRUE(screen.showsAnyPanel());
    for (std::size_t j = 0; j < panels.size(); ++j) EXPECT_EQ(screen.shows(DanceBuilderPanel(j)), i == j);
    panels[i].setVisible(false);
  }
}

TEST_F(Screens, ListControlsAndIdleMarkAreTheirObjects) {
  EXPECT_TRUE(screen.showsListControls());
  EXPECT_TRUE(screen.danceListIdle());
  controls.setVisible(false);
  idle.setVisible(false);
  EXPECT_FALSE(screen.showsListControls());
  EXPECT_FALSE(screen.danceListIdle());
}

}  // namespace
}  // namespace velzora
