// The online start: the loading display while the first file loads, its
// close, the load error, and late events of a dance that was stopped.
#include <gtest/gtest.h>

#include <string>

#include "dance_test_app.h"

namespace velzora {
namespace {

using dance_testing::ClickDance;

// Compared whole with the display's text, so the space before the line break counts too.
constexpr const char* kLoadError = "Audio temporary not available. \nTry using offline.";

// This and displayHidden are not opposites: each wants the bar, picture and text to agree. A
// display with only its text visible, as after a load error before any progress, fails both.
bool displayShown(AppRoot& app) {
  const LoadingDisplay& d = app.shell.loadingDisplay;
  return d.bar()->visible() && d.picture()->visible() && d.text()->visible();
}
bool displayHidden(AppRoot& app) {
  const LoadingDisplay& d = app.shell.loadingDisplay;
  return !d.bar()->visible() && !d.picture()->visible() && !d.text()->visible();
}

// A file that loads in ten steps of 10 ms.
plat::FakeStreamScript steps(double stepMs) {
  plat::FakeStreamScript script;
  script.stepMs = stepMs;
  // Ten chunks make up the file, so stepMs sets the load time: steps(10) needs about 100 ms and
  // steps(100) about a second. The waits in the tests below are chosen around these two times.
  script.chunkBytes = 141200;  // a tenth of a clip's file
  return script;
}
plat::FakeStreamScript tenSteps() { return steps(10); }
plat::FakeStreamScript stalling() {
  plat::FakeStreamScript script = steps(10);
  // The stall point lies inside the first chunk of 141200 bytes, so the load is held up near its
  // beginning and slot 1 goes on waiting.
  script.stallAtByte = 100000;
  return script;
}

struct OnlineDance : ::testing::Test {
  ClickDance t;
  // Bound from t, so t must stay declared before it: members are initialised in the order of their
  // declaration.
  AppRoot& app = t.app();
  void SetUp() override {
    t.add("sogu21");
    t.add("sogu22");
    // Set after the two adds, so slots 1 and 2 are filled while still offline and the dance itself
    // is started online.
    app.shell.isOnline = true;
  }
};

TEST_F(OnlineDance, ProgressShowsTheWholePercentLoadedAndNoTotalShowsNothingLoaded) {
  struct Case {
    std::uint64_t loaded, total;
    double scale;
    const char* text;
  };
  // The percent is rounded to the nearest whole number, with halves going up: 1 of 200 is 0.5% and
  // reads 1%, 995 of 1000 is 99.5% and reads 100%. The bar takes the rounded value, so 1 of 3
  // scales to 0.33. A total of 0 gives 0, and 300 of 200 is held at 100%.
  for (const Case& c : {Case{0, 100, 0, "Loading  0%"}, Case{1, 3, 0.33, "Loading  33%"},
                        Case{1, 200, 0.01, "Loading  1%"}, Case{199, 200, 1, "Loading  100%"},
                        Case{995, 1000, 1, "Loading  100%"}, Case{5, 0, 0, "Loading  0%"},
                        Case{300, 200, 1, "Loading  100%"}}) {
    SCOPED_TRACE(std::to_string(c.loaded) + " of " + std::to_string(c.total));
    // Hidden before each case, so that the display found showing was opened by this very
    // onProgress call.
    app.shell.loadingDisplay.hide();
    app.danceList.onProgress(c.loaded, c.total);
    EXPECT_TRUE(displayShown(app));
    EXPECT_DOUBLE_EQ(app.shell.loadingDisplay.bar()->scaleX(), c.scale);
    EXPECT_EQ(app.shell.loadingDisplay.text()->text(), c.text);
  }
}

TEST_F(OnlineDance, TheOpenEventWritesTheTextButLeavesTheDisplayHidden) {
  app.danceList.onOpen();
  // One space here, while the progress text has two before the number.
  EXPECT_EQ(app.shell.loadingDisplay.text()->text(), "Loading 0%");
  EXPECT_TRUE(displayHidden(app));
}

TEST_F(OnlineDance, NothingSoundsUntilTheFirstFileHasLoadedThenTheDisplayCloses) {
  t.serve("sogu21", tenSteps());
  t.serve("sogu22");
  const double start = t.driver.nowMs();
  t.driver.press("botonplay");
  EXPECT_FALSE(app.danceList.botonplay->visible());
  EXPECT_FALSE(app.danceList.listadobailedesplegado);
  // Halfway through the 100 ms load: the display is up, but slot 1 is neither marked nor heard.
  t.driver.runMs(50);
  EXPECT_TRUE(displayShown(app));
  EXPECT_FALSE(app.danceList.sonando[1]);
  EXPECT_TRUE(t.takesSince(start, {"sogu21"}).empty());
  t.driver.runMs(100);
  EXPECT_TRUE(app.danceList.sonando[1]);
  EXPECT_TRUE(app.danceList.canal[1]->playing());
  EXPECT_TRUE(displayHidden(app));
  EXPECT_TRUE(app.danceList.botonplay->visible());
  EXPECT_TRUE(app.danceList.listadobailedesplegado);
  EXPECT_EQ(app.danceList.listadobailes->y(), 85);
  // Slot 1 began about 100 ms after the press and hands over 3563 ms later. This wait ends 3738 ms
  // after the press, past that point.
  t.driver.runMs(3588);
  EXPECT_TRUE(app.danceList.sonando[2]) << "later slots play their streams at once";
}

TEST_F(OnlineDance, AChannelOneAlreadyPastItsTimeDoesNotStartSlotTwoWhileSlotOneLoads) {
  t.serve("sogu21", stalling());
  // At 3900 ms this channel is already beyond slot 1's hand-over point of 3588 - 25 = 3563 ms.
  // Position in channel 1 alone must therefore not move the dance on while slot 1's own file is
  // still loading.
  app.danceList.canal[1] = app.platform.audio.asset(t.assetOf("sogu27"))->play(3900);  // a preview near its end
  t.driver.press("botonplay");
  t.driver.runMs(500);
  EXPECT_FALSE(app.danceList.sonando[2]);
  EXPECT_TRUE(app.danceList.done[1]);
}

TEST_F(OnlineDance, ALoadErrorShowsTheMessageStopsTheDanceAndClosesThreeSecondsLater) {
  for (bool afterProgress : {false, true}) {
    SCOPED_TRACE(afterProgress);
    plat::FakeStreamScript script = tenSteps();
    // Byte 200000 falls in the second chunk, so one progress step has shown the bar before the
    // failure. With 0 the load fails before any progress and the bar stays hidden.
    script.failAtByte = afterProgress ? 200000 : 0;
    t.serve("sogu21", script);
    app.shell.loadingDisplay.hide();
    t.driver.press("botonplay");
    t.driver.release("botonplay");
    t.driver.runMs(100);
    EXPECT_EQ(app.shell.loadingDisplay.text()->text(), kLoadError);
    EXPECT_TRUE(app.shell.loadingDisplay.text()->visible());
    EXPECT_EQ(app.shell.loadingDisplay.bar()->visible(), afterProgress) << "the bar stays as it was";
    if (afterProgress) {
      EXPECT_NEAR(app.shell.loadingDisplay.bar()->scaleX(), 0.2, 0.15);
    }
    EXPECT_TRUE(app.danceList.botonplay->visible());
    EXPECT_TRUE(app.danceList.Iconoplaylistado->visible());
    EXPECT_FALSE(app.danceList.sonando[1]);
    // The error comes within the first few steps of the load. At 2950 ms after the press its three
    // seconds cannot be over; at 3050 ms they are.
    t.driver.runMs(2850);
    EXPECT_TRUE(app.shell.loadingDisplay.text()->visible());
    t.driver.runMs(100);
    EXPECT_TRUE(displayHidden(app));
  }
}

TEST_F(OnlineDance, AStopDuringTheWaitGivesThePlayButtonBackAndLateEventsActOnNothing) {
  t.serve("sogu21", steps(100));
  t.driver.press("botonplay");
  t.driver.release("botonplay");
  t.driver.runMs(150);
  ASSERT_TRUE(displayShown(app));
  t.driver.back();
  EXPECT_TRUE(displayHidden(app));
  EXPECT_TRUE(app.danceList.botonplay->visible());
  // The abandoned file needs about a second in all, so its remaining progress and its end would
  // fall within this wait.
  t.driver.runMs(1500);
  EXPECT_FALSE(app.danceList.sonando[1]);
  EXPECT_TRUE(displayHidden(app));
  EXPECT_FALSE(app.danceList.listadobailedesplegado);
}

TEST_F(OnlineDance, AStopLeavesAKaraokeSongsBarShowing) {
  t.serve("sogu21", stalling());
  t.driver.press("botonplay");
  t.driver.runMs(100);
  // A karaoke song loads and shows its own bar meanwhile.
  app.shell.loadingDisplay.claim(LoadingOwner::Karaoke);
  // The claim has passed the display to the karaoke song, so the stop gives back the play button
  // but must not hide a bar it no longer owns.
  app.danceList.finreproduccion();
  EXPECT_TRUE(displayShown(app));
  EXPECT_TRUE(app.danceList.botonplay->visible());
}

TEST_F(OnlineDance, ARowPlayDuringTheWaitOutlivesTheFirstDancesLateEvents) {
  t.serve("sogu21", steps(100));
  t.serve("sogu22", tenSteps());
  t.driver.press("botonplay");
  t.driver.release("botonplay");
  t.driver.runMs(150);
  app.danceList.reproducirdesde(2);
  EXPECT_TRUE(app.danceList.botonplay->visible()) << "a row play leaves the play button";
  t.driver.runMs(300);
  EXPECT_TRUE(app.danceList.sonando[2]);
  // Slot 1's one-second load would end in this wait, while slot 2 is still well short of its own
  // hand-over at 3541 ms.
  t.driver.runMs(1500);
  EXPECT_TRUE(app.danceList.sonando[2]) << "slot 1's late load starts nothing";
  EXPECT_FALSE(app.danceList.sonando[1]);
}

TEST_F(OnlineDance, ARowPlayAtRowTwelveScrollsWhileItsFileLoadsThenTopsTheList) {
  // With the two from SetUp this fills slots 1 to 13, so row 12 has a row after it.
  for (int n = 3; n <= 13; ++n) t.add("sogu21");
  t.serve("sogu21", tenSteps());
  app.danceList.reproducirdesde(12);
  // Unlike the play button's start, which marks slot 1 only once its file has loaded, a row play
  // marks its slot before the load ends.
  EXPECT_TRUE(app.danceList.sonando[12]) << "marked at once";
  EXPECT_EQ(app.danceList.listadobailes->y(), -40);
  t.driver.runMs(200);
  EXPECT_EQ(app.danceList.listadobailes->y(), 85);
  EXPECT_TRUE(app.danceList.canal[12]->playing());
}

TEST_F(OnlineDance, ALaterSlotWhoseFileFailsStopsTheDanceWithTheMessage) {
  t.serve("sogu21", tenSteps());  // sogu22 is not on the host
  t.driver.press("botonplay");
  t.driver.release("botonplay");
  // Covers slot 1's load of about 100 ms and its 3563 ms of play, so slot 2 has tried its missing
  // file, and the message's three seconds are not yet over.
  t.driver.runMs(200 + 3588);
  EXPECT_EQ(app.shell.loadingDisplay.text()->text(), kLoadError);
  EXPECT_TRUE(app.shell.loadingDisplay.text()->visible());
  EXPECT_TRUE(app.danceList.Iconoplaylistado->visible());
  EXPECT_FALSE(app.danceList.done[2]);
}

}  // namespace
}  // namespace velzora
