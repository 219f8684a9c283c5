/*
 * Drives the loading display through its messages, progress, openings and hides, and reads the
 * result from the objects it placed on a stage. The fixture builds a new display for each test, so
 * no state passes between them. Besides visibility and text the tests follow the owner, which
 * passes to the latest caller and decides whose hide takes effect.
 */
#include "services/loading_display.h"

#include <gtest/gtest.h>

#include "services/placer.h"

namespace velzora {
namespace {

struct Display : ::testing::Test {
  Display() {
    Placer place(stage, 0);
    loading.build(place);
  }
  // Not the opposite of hidden(): after a message that takes the bar away, the text alone is
  // visible and both return false. Neither looks at the card.
  bool shown() const { return loading.bar()->visible() && loading.picture()->visible() && loading.text()->visible(); }
  bool hidden() const { return !loading.bar()->visible() && !loading.picture()->visible() && !loading.text()->visible(); }

  // Declared before the display, so it is constructed first and destroyed last.
  plat::Container stage{"stage"};
  LoadingDisplay loading;
};

TEST_F(Display, PlacesItsObjectsByTheirNames) {
  ASSERT_EQ(stage.numChildren(), 4u);
  EXPECT_EQ(loading.card()->name(), "cartelcarga");
  EXPECT_EQ(stage.getChildIndex(loading.card()), 0u) << "the message's card lies under its text";
  EXPECT_EQ(loading.bar()->name(), "loading");
  EXPECT_EQ(loading.picture()->name(), "loading2");
  EXPECT_EQ(loading.text()->name(), "txtload");
}

// A message stands framed on its card; progress and a hide take the card away.
TEST_F(Display, AMessageShowsOnItsCard) {
  // The card starts hidden, before any call has been made on the display.
  EXPECT_FALSE(loading.card()->visible());
  loading.showMessage(LoadingOwner::DanceList, "Audio temporary not available. \nTry using offline.");
  EXPECT_TRUE(loading.card()->visible());
  loading.showProgress(LoadingOwner::Karaoke, 1, 2);
  EXPECT_FALSE(loading.card()->visible());
  loading.showMessage(LoadingOwner::Karaoke, "x");
  loading.hide();
  EXPECT_FALSE(loading.card()->visible());
}

TEST_F(Display, ProgressIsWholePercentWithHalvesGoingUp) {
  struct Case {
    std::uint64_t loaded, total;
    int percent;
  };
  // Nothing of nothing is 0 rather than a division by zero, 5 of 1000 is 0.5% and goes up to 1, 4
  // of 1000 is 0.4% and goes down to 0, and 2000 of 1000 stops at 100.
  for (const Case& c : {Case{0, 0, 0}, Case{5, 1000, 1}, Case{4, 1000, 0}, Case{1, 3, 33}, Case{1000, 1000, 100},
                        Case{2000, 1000, 100}}) {
    SCOPED_TRACE(c.loaded);
    loading.showProgress(LoadingOwner::DanceList, c.loaded, c.total);
    EXPECT_TRUE(shown());
    // The bar follows the rounded percent, not the exact ratio: 1 of 3 scales it to 0.33.
    EXPECT_DOUBLE_EQ(loading.bar()->scaleX(), c.percent / 100.0);
    EXPECT_EQ(loading.text()->text(), "Loading  " + std::to_string(c.percent) + "%");
  }
}

TEST_F(Display, OnlyItsOwnerHidesIt) {
  loading.hide();
  loading.showProgress(LoadingOwner::Karaoke, 1, 2);
  // A hide naming another owner changes neither what is visible nor who owns the display.
  loading.hide(LoadingOwner::DanceList);
  EXPECT_TRUE(shown()) << "the dance list leaves the karaoke's load showing";
  EXPECT_EQ(loading.owner(), LoadingOwner::Karaoke);
  loading.hide(LoadingOwner::Karaoke);
  EXPECT_TRUE(hidden());
  EXPECT_EQ(loading.owner(), LoadingOwner::None);
}

TEST_F(Display, AMessageKeepsOrTakesTheBar) {
  loading.showProgress(LoadingOwner::DanceList, 1, 2);
  // Without a third argument the message replaces the text and leaves the bar and picture as the
  // progress showed them.
  loading.showMessage(LoadingOwner::DanceList, "gone");
  EXPECT_TRUE(shown());
  EXPECT_EQ(loading.text()->text(), "gone");
  loading.showMessage(LoadingOwner::Karaoke, "also gone", LoadingDisplay::Bar::Goes);
  EXPECT_FALSE(loading.bar()->visible());
  EXPECT_FALSE(loading.picture()->visible());
  EXPECT_TRUE(loading.text()->visible());
  EXPECT_EQ(loading.owner(), LoadingOwner::Karaoke);
}

TEST_F(Display, AnOpenWritesTheTextAndShowsNothing) {
  loading.hide();
  loading.opened(LoadingOwner::Karaoke);
  // One space here, where the progress text has two.
  EXPECT_EQ(loading.text()->text(), "Loading 0%");
  EXPECT_TRUE(hidden());
  EXPECT_EQ(loading.owner(), LoadingOwner::Karaoke);
}

}  // namespace
}  // namespace velzora
