/*
 * Drives a small app through TestDriver without a screen or speakers and checks what the driver
 * offers: taps by object name, recorded sound, keys, scripted connectivity and restarts. The app
 * is built by a factory, so each start or restart constructs a new ProbeApp, which reads its
 * launch count, sets up its button and handlers and starts its monitor. Time passes as the driver
 * runs it, so the tests act, run some milliseconds and then look at the app's fields.
 */
#include "platform/headless/test_driver.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/wav_codec.h"

namespace plat {
namespace {

// A small app: counts its launches in a store, has a button that plays a
// tone, a back handler that consumes the key while a panel is open, and
// follows connectivity.
class ProbeApp : public App {
 public:
  explicit ProbeApp(Platform& p) : platform(p) {
    auto store = p.stores.open("probe");
    launches = int(store->getNumber("launches").value_or(0)) + 1;
    store->set("launches", double(launches));

    auto& button = p.stage.root().addChild(std::make_unique<Button>("play"));
    button.setX(100);
    button.setY(200);
    button.setWidth(80);
    button.setHeight(40);
    // The handler reads the tone when clicked, so it may be set here before the tone is assigned
    // below.
    button.on(MouseEventType::Click, [this](MouseEvent&) { channel = tone->play(); });
    button.on(MouseEventType::DoubleClick, [this](MouseEvent&) { ++doubleClicks; });
    button.setDoubleClickEnabled(true);
    tone = p.audio.asset("tone");

    p.keys.onKeyDown([this](KeyEvent& e) {
      // With the panel closed the key is left alone and its default runs.
      if (!panelOpen) return;
      panelOpen = false;
      e.preventDefault();
    });
    monitor = p.connectivity.create("http://probe/");
    // Set before start, so that the first answer is not missed.
    monitor->onStatus([this] { online = monitor->available(); });
    monitor->start();
  }

  Platform& platform;
  int launches = 0;
  int doubleClicks = 0;
  bool panelOpen = true;
  bool online = false;
  std::shared_ptr<Sound> tone;
  std::shared_ptr<Channel> channel;
  std::unique_ptr<ConnectivityMonitor> monitor;
};

// One second of stereo with the same sine in both channels and a peak of 0.5, the value the
// listening test expects to hear.
std::shared_ptr<MemoryAssetSource> toneAsset() {
  auto assets = std::make_shared<MemoryAssetSource>();
  std::vector<float> frames(44100 * 2);
  for (std::size_t i = 0; i < 44100; ++i) frames[2 * i] = frames[2 * i + 1] = float(0.5 * std::sin(i * 0.05));
  assets->add("tone", encodeWav(frames));
  return assets;
}

AppFactory probe() {
  return [](Platform& p) { return std::make_unique<ProbeApp>(p); };
}

TEST(TestDriver, TapsNamedObjectsAndHearsWhatTheyPlay) {
  TestDriver driver(probe(), toneAsset());
  driver.start();
  driver.runMs(100);
  driver.tap("play");
  // Splits the recording: silence before this moment, the tone after it. Running 500 ms more must
  // put the channel at 500 ms, give or take 1.
  const double tappedAt = driver.nowMs();
  driver.runMs(500);
  auto& app = driver.appAs<ProbeApp>();
  ASSERT_TRUE(app.channel);
  EXPECT_NEAR(app.channel->positionMs(), 500, 1);
  float peak = 0;
  for (float s : driver.heard(tappedAt, tappedAt + 500)) peak = std::max(peak, std::abs(s));
  EXPECT_NEAR(peak, 0.5f, 0.01f);
  for (float s : driver.heard(0, tappedAt)) ASSERT_EQ(s, 0.0f);

  driver.doubleTap("play");
  EXPECT_EQ(app.doubleClicks, 1);
}

TEST(TestDriver, RestartKeepsTheStores) {
  TestDriver driver(probe(), toneAsset());
  driver.start();
  EXPECT_EQ(driver.appAs<ProbeApp>().launches, 1);
  // A restart replaces the app, so it is fetched again afterwards; a reference kept from before
  // would dangle. One start and two restarts make 3 launches.
  driver.restart();
  driver.restart();
  EXPECT_EQ(driver.appAs<ProbeApp>().launches, 3);
}

TEST(TestDriver, BackKeyRunsTheDefaultOnlyWhenNoHandlerTookIt) {
  TestDriver driver(probe(), toneAsset());
  driver.start();
  // back tells whether the default ran: false while the open panel takes the key, true the second
  // time, when the app quits.
  EXPECT_FALSE(driver.back());  // closes the panel
  EXPECT_FALSE(driver.host().loop.quitRequested());
  EXPECT_TRUE(driver.back());  // leaves the app
  EXPECT_TRUE(driver.host().loop.quitRequested());
}

TEST(TestDriver, ScriptedConnectivitySurvivesRestarts) {
  TestDriver driver(probe(), toneAsset());
  // Scripted before any app exists, so the driver has to keep the answer and give it to every app
  // it starts.
  driver.setReachable("http://probe/", true);
  driver.start();
  driver.runMs(50);
  EXPECT_TRUE(driver.appAs<ProbeApp>().online);
  driver.restart();
  driver.runMs(50);
  EXPECT_TRUE(driver.appAs<ProbeApp>().online);
  driver.setReachable("http://probe/", false);
  driver.runMs(50);
  EXPECT_FALSE(driver.appAs<ProbeApp>().online);
}

TEST(TestDriver, FindsObjectsByNameOrPath) {
  TestDriver driver(probe(), toneAsset());
  driver.start();
  EXPECT_EQ(driver.find("play"), driver.find("play"));
  EXPECT_NE(driver.find("play"), nullptr);
  EXPECT_EQ(driver.find("root/missing"), nullptr);
  EXPECT_THROW(driver.tap("missing"), std::runtime_error);
  // The centre of the button: 100 + 80 / 2 = 140 and 200 + 40 / 2 = 220.
  const Point c = driver.centreOf("play");
  EXPECT_DOUBLE_EQ(c.x, 140);
  EXPECT_DOUBLE_EQ(c.y, 220);
}

}  // namespace
}  // namespace plat
