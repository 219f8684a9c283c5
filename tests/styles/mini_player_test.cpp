// The preview mini player: play and stop on one button, a preview that ends
// by itself, a stream that fails, the dance's stop, and its info button.

#include <cmath>

#include "style_test_app.h"

namespace velzora::styles_testing {
namespace {

// Takes absolute values because samples swing both ways around zero, so a peak of 0 means that
// every sample was silent.
float loudest(const std::vector<float>& heard) {
  float peak = 0;
  for (float v : heard) peak = std::max(peak, std::abs(v));
  return peak;
}

// Each test starts with the first row of the Alegrías compás list already tapped for preview and
// nothing playing yet. ready() reads the play icon, which stands for "stopped", while canal[1] is
// the channel the preview sounds on; the tests compare the two because they can disagree.
struct MiniPlayer : ::testing::Test {
  StyleApp s;
  AppRoot& app = s.app();
  void SetUp() override {
    s.bringIntoView(*app.styleBrowser.AlegriasCompas, 0);
    s.tapPreview(*app.styleBrowser.AlegriasCompas, 0);
  }
  bool ready() { return s.mini().PlayMini->visible(); }
};

TEST_F(MiniPlayer, PlayThenStopOnTheSameButton) {
  ASSERT_TRUE(ready());
  EXPECT_FALSE(app.danceList.canal[1]->playing()) << "nothing sounds after a preview tap";
  s.pressPlay();
  EXPECT_FALSE(ready());
  EXPECT_TRUE(app.danceList.canal[1]->playing());
  // The clock is read before the run, so the window heard is exactly the 50 ms that follow the
  // press.
  const double from = s.driver.nowMs();
  s.driver.runMs(50);
  EXPECT_NEAR(loudest(s.driver.heard(from, from + 50)), testing::kToneLevel, 0.01);
  s.pressPlay();
  EXPECT_TRUE(ready());
  EXPECT_FALSE(app.danceList.canal[1]->playing());
  const double after = s.driver.nowMs();
  s.driver.runMs(50);
  EXPECT_EQ(loudest(s.driver.heard(after, after + 50)), 0);
}

TEST_F(MiniPlayer, APreviewThatEndedStopsOnTheNextPressAndReplaysOnTheOneAfter) {
  s.pressPlay();
  // Runs 200 ms past the sound's length so that it ends by itself, without a press.
  s.driver.runMs(app.styleBrowser._mp3_tablao->lengthMs() + 200);
  EXPECT_FALSE(app.danceList.canal[1]->playing());
  EXPECT_FALSE(ready()) << "nothing resets the icon at the end";
  // The icon still says playing, so this press counts as a stop and only the next one starts the
  // sound again.
  s.pressPlay();
  EXPECT_TRUE(ready());
  EXPECT_FALSE(app.danceList.canal[1]->playing());
  s.pressPlay();
  EXPECT_TRUE(app.danceList.canal[1]->playing());
  EXPECT_LT(app.danceList.canal[1]->positionMs(), 100) << "from its start";
}

TEST_F(MiniPlayer, ANewPreviewSilencesThePlayingOneAndStandsReady) {
  s.pressPlay();
  s.tapPreview(*app.styleBrowser.AlegriasCompas, 3);
  EXPECT_TRUE(ready());
  EXPECT_FALSE(app.danceList.canal[1]->playing());
  EXPECT_EQ(s.mini().y(), app.styleBrowser.AlegriasCompas->y() + 180 + 1);
}

TEST_F(MiniPlayer, AFailedStreamLeavesAChannelAndShowsThePlayerStopped) {
  // Going online before the tap makes this preview a stream, unlike the one chosen in SetUp.
  app.shell.isOnline = true;
  s.tapPreview(*app.styleBrowser.AlegriasCompas, 1);  // the host answers 404
  // Press and release are apart so that the icon can be read in between: it changes at the press,
  // and the failure turns it back while the button is still held.
  s.driver.press("probando2/botonplaymenutema");
  EXPECT_FALSE(ready());
  s.driver.runMs(50);
  EXPECT_TRUE(ready()) << "the failure shows";
  s.driver.release("probando2/botonplaymenutema");
  ASSERT_NE(app.danceList.canal[1], nullptr);
  // Callers set the volume on this channel without asking whether the stream worked, so a failure
  // must leave an object there and not null.
  app.danceList.canal[1]->setVolumeTransform({0.5, 0});
  s.pressPlay();  // a failed preview plays nothing and stays ready
  EXPECT_TRUE(ready());
  ASSERT_NE(app.danceList.canal[1], nullptr);
  EXPECT_FALSE(app.danceList.canal[1]->playing());
  app.danceList.canal[1]->setVolumeTransform({0.5, 0});
}

TEST_F(MiniPlayer, TheDancesStopSilencesThePreviewAndParksThePlayer) {
  s.pressPlay();
  const double y = s.mini().y();
  app.danceList.finreproduccion();
  // Parking moves the player off to x 5000 and does not hide it; the next preview only has to
  // bring it back to x 350.
  EXPECT_EQ(s.mini().x(), 5000);
  EXPECT_EQ(s.mini().y(), y);
  EXPECT_TRUE(s.mini().visible());
  EXPECT_FALSE(ready()) << "the stop leaves the icon as it was";
  const double from = s.driver.nowMs();
  s.driver.runMs(40);
  EXPECT_EQ(loudest(s.driver.heard(from, from + 40)), 0);
  s.tapPreview(*app.styleBrowser.AlegriasCompas, 2);
  EXPECT_EQ(s.mini().x(), 350);
  EXPECT_TRUE(ready());
}

TEST_F(MiniPlayer, WhileADanceIsUnderWayThePlayButtonDoesNothing) {
  // Kept to compare by identity: a press that plays puts a new channel in canal[1], so the same
  // pointer means that nothing was started.
  const auto channel = app.danceList.canal[1];
  app.danceList.setIdle(false);  // a dance started
  s.pressPlay();
  EXPECT_TRUE(ready());
  EXPECT_EQ(app.danceList.canal[1], channel);
  app.danceList.setIdle(true);
  // Being idle is not enough. The button also waits until done[1] is cleared, and only then does
  // the last press below get a new channel.
  app.danceList.done[1] = true;  // its first slot is still armed
  s.pressPlay();
  EXPECT_EQ(app.danceList.canal[1], channel);
  app.danceList.done[1] = false;
  s.pressPlay();
  EXPECT_NE(app.danceList.canal[1], channel);
  EXPECT_FALSE(ready());
}

// The player stands beside a row of one list; once another list shows in
// its place (the home screen, then the palo again) the player is gone.
TEST_F(MiniPlayer, HidesOnceItsListIsNoLongerShown) {
  s.bringIntoView(*app.styleBrowser.AlegriasBaile, 1);
  s.tapPreview(*app.styleBrowser.AlegriasBaile, 1);
  ASSERT_TRUE(s.mini().visible());
  s.driver.tap("botonmenu2");
  s.driver.runFrames(12);
  s.driver.tap("BotonHome");
  s.driver.runFrames(2);
  s.driver.tap("homemovieclip/botonalegrias");
  s.driver.runFrames(2);
  // The palo opens again on another list, which is the condition the next check depends on.
  EXPECT_FALSE(app.styleBrowser.AlegriasBaile->visible());
  EXPECT_FALSE(s.mini().visible()) << "beside the compás list, holding the baile preview";
}

TEST_F(MiniPlayer, TheInfoButtonOpensThePanelAndTheSoundGoesOn) {
  s.pressPlay();
  const auto channel = app.danceList.canal[1];
  s.driver.press("probando2/botoninfo");
  EXPECT_TRUE(app.styleBrowser.InfoCantes->visible());
  EXPECT_TRUE(channel->playing());
  // The panel opens at the press, but its texts are read only after a frame has run.
  s.driver.runFrames(1);
  EXPECT_EQ(app.styleBrowser.InfoCantes->infocante[1]->text(), "Palmas por Alegrías");
  s.driver.press("InfoCantes/BotonVolver");
  EXPECT_FALSE(app.styleBrowser.InfoCantes->visible());
  EXPECT_TRUE(channel->playing());
  // The same channel is still playing, so neither opening nor closing the panel restarted the
  // preview.
  EXPECT_EQ(app.danceList.canal[1], channel);
  EXPECT_FALSE(ready());
}

TEST_F(MiniPlayer, AnEmbeddedPreviewPlaysAfterTheDeviceCameOnline) {
  // Set after SetUp has chosen the preview, so the source picked while offline stays in use and no
  // stream is opened.
  app.shell.isOnline = true;
  s.pressPlay();
  EXPECT_TRUE(app.danceList.canal[1]->playing());
  EXPECT_EQ(s.previewSource(), "LDalco01145");
}

}  // namespace
}  // namespace velzora::styles_testing
