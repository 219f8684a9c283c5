// A stem whose host never finishes ends the start with the load message at
// the stem's deadline, instead of "Loading" for good.
#include <gtest/gtest.h>

#include "karaoke_test_app.h"
#include "platform/streamed_sound.h"

namespace velzora {
namespace {

using namespace karaoke_testing;

TEST(KaraokeStreamDeadline, AStemThatNeverEndsFailsTheStartAtItsDeadline) {
  KaraokeApp t(kAlegrias);
  KaraokePlayer& player = t.player();
  t.goOnline();
  t.openKaraoke();
  t.chooseSong(2);
  t.scriptStems("alka", 2);
  plat::FakeStreamScript endless = t.script("alka02gu");
  endless.announcedTotal = 0;
  endless.stallAtByte = endless.body.size() / 2;
  t.rescript("alka02gu", endless);
  t.press("botonplay");
  const double deadline = plat::streamLimits(plat::StreamKind::Stem).deadlineMs;
  t.driver.runMs(deadline - 1000);
  EXPECT_TRUE(player.loadingStems());
  EXPECT_FALSE(player.playkaraoke->visible());

  t.driver.runMs(2000);
  EXPECT_TRUE(player.playkaraoke->visible());
  EXPECT_TRUE(t.app().shell.loadingDisplay.text()->visible());
  EXPECT_EQ(t.app().shell.loadingDisplay.text()->text(), "Audio temporary not available. \nTry using offline.");
  EXPECT_FALSE(t.app().karaoke.canalpalmas->playing());
}

}  // namespace
}  // namespace velzora
