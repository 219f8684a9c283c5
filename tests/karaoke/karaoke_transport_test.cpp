// Play and stop of a karaoke song: embedded stems offline; streamed ones
// online, started when the guitarra stem has loaded, with the loading
// display; a stop while loading withdraws the start; a failed stem says so.

#include <gtest/gtest.h>

#include <cmath>

#include "karaoke_test_app.h"

namespace velzora {
namespace {

using namespace karaoke_testing;

// Root mean square of the samples: a steady 0.2 gives 0.2, and the result is exactly 0 only when
// no sample differs from zero. An empty vector returns 0 before the division.
double loudness(const std::vector<float>& samples) {
  double sum = 0;
  for (float s : samples) sum += double(s) * s;
  return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
}

// One player with a song of its own. The prefix, the two-digit song number and a stem ending make
// a file name, as alka, 3 and pa make alka03pa; the embedded asset puts LD in front of that.
struct StemCase {
  TablaoPalo palo;
  int song;
  const char* prefix;
};

TEST(KaraokeTransport, OfflineAPressStartsTheThreeEmbeddedStemsAtOnce) {
  for (const StemCase& c : {StemCase{kAlegrias, 3, "alka"}, StemCase{kSolea, 2, "soka"}}) {
    SCOPED_TRACE(c.prefix);
    KaraokeApp t(c.palo);
    KaraokePlayer& player = t.player();
    t.openKaraoke();
    t.chooseSong(c.song);
    // Taken before the start, so that the comparison after it shows whether the start replaced the
    // other player's channel.
    const auto otherCante = c.palo == kSolea ? t.app().karaoke.canalcante : t.app().karaoke.canalcantekaraokesolea;
    t.app().shell.loadingDisplay.bar()->setVisible(true);  // the display is not the offline start's to touch
    // Pressed before play, so the start itself has to carry the shade over to the new guitarra
    // channel.
    t.press("botonkaraokeguitarra");
    t.press("botonplay");

    // Only songs 2 and 3 occur in the cases, so two endings are enough here.
    const std::string song = std::string(c.prefix) + (c.song == 2 ? "02" : "03");
    EXPECT_EQ(t.sourceOf(1), "LD" + song + "pa");
    EXPECT_EQ(t.sourceOf(2), "LD" + song + "ca");
    EXPECT_EQ(t.sourceOf(3), "LD" + song + "gu");
    EXPECT_TRUE(t.app().karaoke.canalpalmas->playing());
    EXPECT_TRUE(player.canteChannel()->playing());
    EXPECT_TRUE(t.app().karaoke.canalguitarra->playing());
    EXPECT_EQ(t.app().karaoke.canalguitarra->volumeTransform().volume, 0) << "the guitarra shade was shown";
    EXPECT_EQ(player.canteChannel()->volumeTransform().volume, 1);
    const auto untouched = c.palo == kSolea ? t.app().karaoke.canalcante : t.app().karaoke.canalcantekaraokesolea;
    EXPECT_EQ(untouched, otherCante) << "the other player's cante channel";
    EXPECT_TRUE(t.app().shell.loadingDisplay.bar()->visible());
    EXPECT_TRUE(t.stemRequests().empty());
    EXPECT_FALSE(player.playkaraoke->visible());
    EXPECT_TRUE(player.karaokecompasrojo->visible());

    // A press stops; the next starts again with fresh stems.
    const auto first = t.app().danceList._mp3_[2];
    t.press("botonplay");
    EXPECT_TRUE(player.playkaraoke->visible());
    EXPECT_FALSE(t.app().karaoke.canalpalmas->playing());
    t.press("botonplay");
    // The copy in first keeps the old sound alive, so a new sound cannot turn up at the same
    // address and pass for the old one.
    EXPECT_NE(t.app().danceList._mp3_[2], first);
    EXPECT_LT(player.canteChannel()->positionMs(), 100);
  }
}

TEST(KaraokeTransport, OnlineNothingSoundsUntilTheGuitarraStemHasLoaded) {
  KaraokeApp t(kSolea);
  KaraokePlayer& player = t.player();
  t.goOnline();
  t.openKaraoke();
  t.chooseSong(2);
  t.scriptStems("soka", 2);
  // scriptStems has already registered all three stems with default timing. script returns the
  // stored entry, which is copied, changed and registered again; this must be done before the
  // press that requests the streams.
  plat::FakeStreamScript slow = t.script("soka02gu");
  // The first eighth comes with the open at 40 ms and the other seven follow 100 ms apart, so the
  // load ends about 740 ms after the request. The checks below fall on both sides of that moment.
  slow.openDelayMs = 40;
  slow.stepMs = 100;
  t.rescript("soka02gu", slow);
  t.press("botonkaraokecante");
  t.press("botonplay");

  EXPECT_EQ(t.sourceOf(1), stemUrl("soka02pa"));
  EXPECT_EQ(t.sourceOf(2), stemUrl("soka02ca"));
  EXPECT_EQ(t.sourceOf(3), stemUrl("soka02gu"));
  t.driver.runMs(50);  // opened with its first eighth
  // One eighth is 12.5 percent, shown as 13; the bar's scale follows the whole percent shown,
  // hence 0.13 and not 0.125.
  EXPECT_EQ(t.app().shell.loadingDisplay.text()->text(), "Loading  13%");
  EXPECT_TRUE(t.app().shell.loadingDisplay.bar()->visible());
  EXPECT_TRUE(t.app().shell.loadingDisplay.picture()->visible());
  EXPECT_DOUBLE_EQ(t.app().shell.loadingDisplay.bar()->scaleX(), 0.13);
  EXPECT_FALSE(player.canteChannel()->playing());
  EXPECT_EQ(player.tiempokaraoke->text(), "0");
  // The window measured opens and closes while the guitarra stem is still loading, so the silence
  // covers the two other stems as well.
  const double from = t.driver.nowMs();
  t.driver.runMs(500);
  EXPECT_EQ(loudness(t.driver.heard(from, t.driver.nowMs())), 0) << "nothing sounds while loading";

  t.driver.runMs(400);  // the rest of it
  EXPECT_FALSE(t.app().shell.loadingDisplay.bar()->visible());
  EXPECT_FALSE(t.app().shell.loadingDisplay.text()->visible());
  EXPECT_TRUE(t.app().karaoke.canalpalmas->playing());
  EXPECT_TRUE(t.app().karaoke.canalguitarra->playing());
  EXPECT_TRUE(player.canteChannel()->playing());
  EXPECT_EQ(player.canteChannel()->volumeTransform().volume, 0) << "the cante shade applies at the start";
  // canalcante belongs to the Alegrías player, so the channel that started above for Soleá is a
  // separate one.
  EXPECT_EQ(t.app().karaoke.canalcante, t.app().karaoke.karaokealegrias->canteChannel());
}

TEST(KaraokeTransport, TheOpenOfTheGuitarraStemWritesLoadingAndShowsNothingYet) {
  KaraokeApp t(kAlegrias);
  t.goOnline();
  t.openKaraoke();
  t.chooseSong(4);
  t.scriptStems("alka", 4);
  plat::FakeStreamScript opensOnly = t.script("alka04gu");
  // The stream opens but delivers no byte, which separates what the open does from what the first
  // progress does.
  opensOnly.stallAtByte = 0;
  t.rescript("alka04gu", opensOnly);
  // Emptied first, so the text found later must have been written by this start.
  t.app().shell.loadingDisplay.text()->setText("");
  t.press("botonplay");
  t.driver.runMs(100);
  // One space before the number here, two in the text that progress writes; the exact match tells
  // the two writers apart.
  EXPECT_EQ(t.app().shell.loadingDisplay.text()->text(), "Loading 0%");
  EXPECT_FALSE(t.app().shell.loadingDisplay.text()->visible());
  EXPECT_FALSE(t.app().shell.loadingDisplay.bar()->visible());
  EXPECT_TRUE(t.player().loadingStems());
}

TEST(KaraokeTransport, AProgressWithNoTotalShowsNothingLoaded) {
  KaraokeApp t(kAlegrias);
  t.goOnline();
  t.openKaraoke();
  t.chooseSong(1);
  t.scriptStems("alka", 1);
  plat::FakeStreamScript unknown = t.script("alka01gu");
  // With an announced total of 0 there is nothing to divide by, so the percent and the bar's scale
  // stay at 0 although bytes arrive.
  unknown.announcedTotal = 0;
  unknown.stepMs = 100;
  t.rescript("alka01gu", unknown);
  t.press("botonplay");
  t.driver.runMs(120);
  EXPECT_EQ(t.app().shell.loadingDisplay.text()->text(), "Loading  0%");
  EXPECT_EQ(t.app().shell.loadingDisplay.bar()->scaleX(), 0);
}

// A stop, the back key or leaving: the three streams close and a late
// completion starts nothing.
TEST(KaraokeTransport, AStopWhileLoadingWithdrawsTheStart) {
  enum class Way { Stop, BackKey, Leave };
  for (Way way : {Way::Stop, Way::BackKey, Way::Leave}) {
    // A scoped enum has no printable form of its own, so the trace shows 0 for Stop, 1 for BackKey
    // and 2 for Leave.
    SCOPED_TRACE(int(way));
    KaraokeApp t(kAlegrias);
    KaraokePlayer& player = t.player();
    t.goOnline();
    t.openKaraoke();
    t.chooseSong(2);
    t.scriptStems("alka", 2);
    plat::FakeStreamScript slow = t.script("alka02gu");
    slow.stepMs = 100;
    t.rescript("alka02gu", slow);
    t.press("botonplay");
    t.driver.runMs(150);
    ASSERT_TRUE(t.app().shell.loadingDisplay.bar()->visible());
    ASSERT_TRUE(player.loadingStems());

    // Compared as a difference, so earlier cancellations do not matter. Exactly one more means
    // that the palmas and cante stems had no load left to cancel.
    const std::size_t cancelled = t.driver.host().streams.cancelledLoads();
    if (way == Way::Stop) t.press("botonplay");
    if (way == Way::BackKey) t.driver.back();
    if (way == Way::Leave) t.app().shellScreens.irahome();
    EXPECT_FALSE(player.loadingStems());
    EXPECT_FALSE(t.app().shell.loadingDisplay.bar()->visible()) << "no load is left to show";
    EXPECT_EQ(t.driver.host().streams.cancelledLoads(), cancelled + 1) << "the guitarra stem's load ends";

    // Far longer than the eight steps of 100 ms would have needed, so a completion that had
    // survived the stop would show by now.
    t.driver.runMs(3000);
    EXPECT_FALSE(t.app().karaoke.canalpalmas->playing());
    EXPECT_FALSE(t.app().karaoke.canalguitarra->playing());
    EXPECT_FALSE(player.canteChannel()->playing());
    EXPECT_FALSE(t.app().shell.loadingDisplay.bar()->visible());
  }
}

TEST(KaraokeTransport, AFailedStemEndsTheStartWithAMessage) {
  // Each stem fails in turn, since a failure must end the start even when it is not the guitarra
  // stem, whose load triggers the sound.
  for (const char* stem : {"pa", "ca", "gu"}) {
    SCOPED_TRACE(stem);
    KaraokeApp t(kSolea);
    KaraokePlayer& player = t.player();
    t.goOnline();
    t.openKaraoke();
    t.chooseSong(1);
    t.scriptStems("soka", 1);
    plat::FakeStreamScript broken = t.script(std::string("soka01") + stem);
    // A third of the body lies within the third of the eight chunks, so the failure comes after
    // some data has arrived.
    broken.failAtByte = broken.body.size() / 3;
    t.rescript(std::string("soka01") + stem, broken);
    t.press("botonplay");
    t.driver.runMs(200);

    EXPECT_TRUE(player.playkaraoke->visible());
    EXPECT_FALSE(player.karaokecompasrojo->visible());
    EXPECT_FALSE(t.app().shell.loadingDisplay.bar()->visible());
    EXPECT_FALSE(t.app().shell.loadingDisplay.picture()->visible());
    EXPECT_TRUE(t.app().shell.loadingDisplay.text()->visible());
    EXPECT_EQ(t.app().shell.loadingDisplay.text()->text(), "Audio temporary not available. \nTry using offline.");
    EXPECT_FALSE(t.app().karaoke.canalpalmas->playing());
    EXPECT_FALSE(player.canteChannel()->playing());
    // The message is temporary: still up 200 ms after the press, gone within the next three
    // seconds.
    t.driver.runMs(3000);
    EXPECT_FALSE(t.app().shell.loadingDisplay.text()->visible());
  }
}

TEST(KaraokeTransport, APressWithNoSongOfThisPlayerDoesNothing) {
  KaraokeApp t(kSolea);
  KaraokePlayer& player = t.player();
  // The chosen song is kept on the karaoke object that both players share, so it can hold a code
  // for which this player has no stems.
  t.app().karaoke.infokaraoke = "al04";
  // Called directly, because this test opens no karaoke menu and so has no play button to tap.
  player.escucharkaraokealegrias01();
  EXPECT_TRUE(player.playkaraoke->visible());
  EXPECT_TRUE(t.stemRequests().empty());
}

}  // namespace
}  // namespace velzora
