// The dance played slot after slot, heard in what the mixer produced.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dance_test_app.h"

namespace velzora {
namespace {

using dance_testing::ClickDance;
using dance_testing::pitchesOf;
using dance_testing::Take;


TEST(DanceSequencer, RepetitionsOneThreeAndForeverAreHeardInOrder) {
  ClickDance t;
  AppRoot& app = t.app();
  t.add("sogu21");
  t.add("sogu22");
  t.add("sogu27");
  app.danceList.repetiraudio[2] = 3;
  // A wanted count of 0 repeats the slot without end, so the dance never leaves slot 3 by itself.
  app.danceList.repetiraudio[3] = 0;
  const double start = t.driver.nowMs();
  t.driver.press("botonplay");
  // Each of the eight hand-overs comes 25 ms before its listed time, so the ninth take starts
  // about 200 ms earlier than the sum and has sounded for about 500 ms when the run ends.
  t.driver.runMs(3588 + 3 * 3566 + 4 * 3600 + 300);
  const auto takes = t.takesSince(start, {"sogu21", "sogu22", "sogu27"});
  const double a = t.pitchOf("sogu21"), b = t.pitchOf("sogu22"), c = t.pitchOf("sogu27");
  EXPECT_EQ(pitchesOf(takes), (std::vector<double>{a, b, b, b, c, c, c, c, c}));
  EXPECT_EQ(app.danceList.repeticioneshechas[3], 5) << "a slot for ever counts on";
  const std::vector<int> handOver{3588, 3566, 3566, 3566, 3600, 3600, 3600, 3600};
  // The size check on takes does not end the test, so the loop is bounded by both vectors and
  // cannot read past a short result.
  for (std::size_t i = 0; i + 1 < takes.size() && i < handOver.size(); ++i) {
    SCOPED_TRACE(i);
    // On the first sample past the threshold, whatever the frame rate.
    const double gap = takes[i + 1].atMs - takes[i].atMs;
    // For sogu21 the gap must lie above 3563 ms and at most one sample, about 0.023 ms, later.
    EXPECT_GT(gap, handOver[i] - 25);
    EXPECT_LE(gap, handOver[i] - 25 + 1000.0 / 44100);
  }
  t.driver.press("botonplay");
  const double stopped = t.driver.nowMs();
  // Longer than one round of sogu27 (3575 ms), so a repeat still waiting after the stop would be
  // heard.
  t.driver.runMs(4000);
  EXPECT_TRUE(t.takesSince(stopped + 1, {"sogu27"}).empty()) << "nothing plays on after the stop";
}

TEST(DanceSequencer, ThePlayButtonStartsStopsAndStartsAgainFromSlotOne) {
  ClickDance t;
  AppRoot& app = t.app();
  t.add("sogu21");
  t.add("sogu22");
  t.driver.press("botonplay");
  // The app is offline here, so the embedded take starts inside the press, with no load to wait
  // for.
  EXPECT_TRUE(app.danceList.sonando[1]) << "slot 1 sounds within the press";
  EXPECT_TRUE(app.danceList.canal[1]->playing());
  EXPECT_TRUE(app.danceList.listadobailedesplegado);
  EXPECT_EQ(app.danceList.listadobailes->y(), 85);
  EXPECT_TRUE(app.danceList.botonplay->visible());
  for (auto* hidden : {app.danceList.Iconoplaylistado, app.clipCatalogue.botonspeed, app.danceList.FolderImage})
    EXPECT_FALSE(hidden->visible()) << hidden->name();
  t.driver.runMs(4000);
  EXPECT_TRUE(app.danceList.sonando[2]);

  t.driver.release("botonplay");
  // A press during the dance is the stop: it disarms all twenty slots, and the next press starts
  // at slot 1 again, not at slot 2 where the dance was.
  t.driver.press("botonplay");
  EXPECT_TRUE(app.danceList.Iconoplaylistado->visible());
  for (int slot = 1; slot <= 20; ++slot) EXPECT_FALSE(app.danceList.done[std::size_t(slot)]);
  t.driver.release("botonplay");
  t.driver.runMs(100);
  t.driver.press("botonplay");
  EXPECT_TRUE(app.danceList.sonando[1]);
  EXPECT_FALSE(app.danceList.sonando[2]);
}

TEST(DanceSequencer, APressWithSlotOneEmptyRunsTheStopOnly) {
  ClickDance t;
  AppRoot& app = t.app();
  // The cursor decides where the next add lands, so sogu21 goes into slot 2 and slot 1 stays
  // empty.
  app.danceList.cambiadodelistado = 2;
  t.add("sogu21");
  const std::size_t requests = t.driver.host().streams.requests().size();
  t.driver.press("botonplay");
  EXPECT_TRUE(app.danceList.Iconoplaylistado->visible());
  EXPECT_FALSE(app.danceList.done[2]);
  EXPECT_EQ(t.driver.host().streams.requests().size(), requests + 1) << "the pause clip of the stop";
}

TEST(DanceSequencer, AFilledSlotTwentyEndsTheDanceInThePassAfterItsLastPlay) {
  ClickDance t;
  AppRoot& app = t.app();
  app.danceList.cambiadodelistado = 20;
  t.add("soco04");
  app.danceList.reproducirdesde(20);
  EXPECT_TRUE(app.danceList.sonando[20]);
  // The hand-over point is 3580 - 25 = 3555 ms. This stops 20 ms short of it with slot 20 still
  // armed, and the 40 ms below cross it.
  t.driver.runMs(3580 - 25 - 20);
  EXPECT_TRUE(app.danceList.done[20]);
  t.driver.runMs(40);
  EXPECT_FALSE(app.danceList.done[20]);
  EXPECT_TRUE(app.danceList.Iconoplaylistado->visible());
  EXPECT_EQ(app.danceList.listadobailes->width(), 550) << "laid out collapsed in the same frame";
}

TEST(DanceSequencer, AnEmptyRestOfTheListEndsTheDanceOneSecondLaterButNotALaterDance) {
  ClickDance t;
  AppRoot& app = t.app();
  t.add("espera");
  t.add("sogu21");
  t.driver.press("botonplay");
  t.driver.release("botonplay");
  // espera hands over after 975 ms and sogu21 after 3563 ms; the extra 20 ms let the pass find the
  // rest of the list empty.
  t.driver.runMs(975 + 3588 - 25 + 20);  // slot 2 handed over to the empty rest
  ASSERT_FALSE(app.danceList.done[2]);
  // About 920 ms after the hand-over the end is still pending; the next 200 ms carry it past the
  // second.
  t.driver.runMs(900);
  EXPECT_FALSE(app.danceList.Iconoplaylistado->visible());
  t.driver.runMs(200);
  EXPECT_TRUE(app.danceList.Iconoplaylistado->visible());

  // A new dance within that second is not stopped by it.
  t.driver.press("botonplay");
  t.driver.release("botonplay");
  t.driver.runMs(975 + 3588 - 25 + 20 + 500);
  app.danceList.reproducirdesde(1);
  // The first dance's second runs out during this wait, about 520 ms of it having gone before the
  // row play. The pending end must belong to its own dance, or it would stop the new one, whose
  // espera sounds until 975 ms.
  t.driver.runMs(700);
  EXPECT_FALSE(app.danceList.Iconoplaylistado->visible());
  EXPECT_TRUE(app.danceList.sonando[1]);
}

TEST(DanceSequencer, APlayFromARowPassesOverEmptySlotsInTheSameStep) {
  ClickDance t;
  AppRoot& app = t.app();
  app.danceList.cambiadodelistado = 3;
  t.add("sogu21");
  app.danceList.reproducirdesde(1);
  EXPECT_TRUE(app.danceList.sonando[3]);
  EXPECT_FALSE(app.danceList.sonando[1]);
  EXPECT_TRUE(app.danceList.canal[3]->playing());
  t.driver.runMs(5);
  EXPECT_FALSE(app.danceList.canal[1]->playing());
  EXPECT_FALSE(app.danceList.canal[2]->playing());
}

TEST(DanceSequencer, APlayFromRowTwelveScrollsAndNeverPlaysTheRowsBefore) {
  ClickDance t;
  AppRoot& app = t.app();
  // Row 12 alone has another clip, so its pitch tells it apart: a row played before it would add a
  // sogu21 take in front.
  for (int n = 1; n <= 13; ++n) t.add(n == 12 ? "sogu22" : "sogu21");
  const double start = t.driver.nowMs();
  app.danceList.reproducirdesde(12);
  EXPECT_EQ(app.danceList.listadobailes->y(), -40);
  EXPECT_TRUE(app.danceList.listadobailedesplegado);
  t.driver.runMs(3566 + 200);
  EXPECT_TRUE(app.danceList.sonando[13]);
  // The list moves up by 40 for the step from row 12 to row 13.
  EXPECT_EQ(app.danceList.listadobailes->y(), -80);
  const auto takes = t.takesSince(start, {"sogu21", "sogu22"});
  EXPECT_EQ(pitchesOf(takes), (std::vector<double>{t.pitchOf("sogu22"), t.pitchOf("sogu21")}));
}

TEST(DanceSequencer, ALoopOrPreviewInChannelOneNeverMovesAnInterruptedDanceOn) {
  ClickDance t;
  AppRoot& app = t.app();
  t.add("sogu21");
  t.add("sogu22");
  t.driver.press("botonplay");
  t.driver.runMs(500);
  app.shellScreens.irahome();  // stops all sound and leaves the slots armed
  // Slot 1 still being armed is the point of the test: only the sound was stopped, so the pass
  // still has a slot it could move on from.
  ASSERT_TRUE(app.danceList.done[1]);
  const double since = t.driver.nowMs();
  // The preview plays from 0 to its full 4000 ms and so crosses slot 1's hand-over point at 3563
  // ms. The pass must not take it for slot 1's own sound.
  app.danceList.canal[1] = app.platform.audio.asset(t.assetOf("sogu27"))->play();  // a preview in canal1
  t.driver.runMs(5000);
  EXPECT_FALSE(app.danceList.sonando[2]);
  for (const Take& take : t.takesSince(since, {"sogu22", "sogu27"})) EXPECT_NE(take.pitch, t.pitchOf("sogu22"));
}

TEST(DanceSequencer, AStartAfterAnInterruptedDanceCountsThePlaysAfresh) {
  ClickDance t;
  AppRoot& app = t.app();
  t.add("sogu21");
  t.add("sogu22");
  app.danceList.repetiraudio[1] = 0;
  t.driver.press("botonplay");
  t.driver.release("botonplay");
  // Plays begin at 0, 3563, 7126 and 10689 ms, so at 10764 ms the fourth has just started and the
  // count is 4.
  t.driver.runMs(3 * 3588);
  ASSERT_EQ(app.danceList.repeticioneshechas[1], 4);
  app.shellScreens.irahome();
  t.driver.tap("homemovieclip/botonsolea");  // back to the same palo's list, kept
  app.danceList.repetiraudio[1] = 1;         // one press on the row's repetition button
  t.driver.press("botonplay");
  EXPECT_TRUE(app.danceList.sonando[1]);
  // The count of 4 left by the interrupted dance must go back to 1 at the start, as it is measured
  // against the plays now wanted.
  EXPECT_EQ(app.danceList.repeticioneshechas[1], 1);
  t.driver.runMs(3588 + 100);
  EXPECT_TRUE(app.danceList.sonando[2]) << "slot 1 played once";
}

TEST(DanceSequencer, AClearWhileTheDancePlaysStopsItThenEmptiesTheList) {
  ClickDance t;
  AppRoot& app = t.app();
  t.add("sogu21");
  t.add("sogu22");
  t.driver.press("botonplay");
  t.driver.runMs(1000);
  // The stop has to come first: the clear resets the clips and the cursor, and a take left waiting
  // for slot 2 would otherwise sound from an emptied list.
  app.danceList.deletelistado();
  const double cleared = t.driver.nowMs();
  EXPECT_TRUE(app.danceList.Iconoplaylistado->visible());
  EXPECT_FALSE(app.danceList.listadobailedesplegado);
  EXPECT_EQ(app.danceList.audioinfo[1], "vacio");
  EXPECT_EQ(app.danceList.cambiadodelistado, 1);
  t.driver.runMs(5000);
  EXPECT_TRUE(t.takesSince(cleared + 1, {"sogu21", "sogu22"}).empty());
  EXPECT_EQ(dance_testing::takesHeard(t.driver.heard(cleared + 1, t.driver.nowMs()), 0, {0}).size(), 0u);
}

TEST(DanceSequencer, ASlotWithAClipButNoSoundIsPassedOver) {
  ClickDance t;
  AppRoot& app = t.app();
  t.add("sogu21");
  t.add("sogu22");
  t.driver.press("botonplay");
  // Only the sound is taken away, after slot 1 has started; slot 2 keeps its clip name and so does
  // not count as empty by that.
  app.danceList._mp3_[2] = nullptr;  // as when no palo was chosen and nothing was resolved
  // Ends 25 ms after slot 1's hand-over at 3563 ms, so slot 2 is already passed over while the
  // one-second end of the list is still running.
  t.driver.runMs(3588);
  EXPECT_FALSE(app.danceList.sonando[2]);
  EXPECT_FALSE(app.danceList.Iconoplaylistado->visible());
  t.driver.runMs(1000);
  EXPECT_TRUE(app.danceList.Iconoplaylistado->visible()) << "the rest of the list is empty";
}

}  // namespace
}  // namespace velzora
