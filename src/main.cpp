// The velzora executable: settings from the file and flags, then the app on
// the windowed backend.

#include <iostream>

#include "platform/sdl/real_platform.h"
#include "root/startup_assets.h"

namespace {

// Until the app's own screens exist: its version, and the start-up loop to
// play and stop, so that window, touch and sound can be tried.
class PlatformCheck : public plat::App {
 public:
  explicit PlatformCheck(plat::Platform& p) : platform_(p) {
    auto& root = p.stage.root();
    root.setFill(0x1E2A36FF);
    root.setWidth(plat::kStageWidth);
    root.setHeight(plat::kStageHeight);
    auto& title = root.addChild(std::make_unique<plat::TextField>("title"));
    title.setText("velzora " + std::string(p.device.appVersion()) + "\nAlegrías · 140 bpm ♬");
    title.setX(40);
    title.setY(60);
    title.setWidth(400);
    title.setHeight(60);
    title.setFontSize(24);
    addButton("play", "Play", 120, [this] {
      platform_.audio.stopAll();
      loop_ = platform_.audio.asset(std::string(root::kStartupSounds[0].asset))->play(0, 9999999);
    });
    addButton("stop", "Stop", 200, [this] { platform_.audio.stopAll(); });
  }

 private:
  void addButton(const char* name, const char* label, double y, std::function<void()> action) {
    auto& b = platform_.stage.root().addChild(std::make_unique<plat::Button>(name, label));
    b.setX(140);
    b.setY(y + 100);
    b.setWidth(200);
    b.setHeight(56);
    b.on(plat::MouseEventType::Click, [action](plat::MouseEvent&) { action(); });
  }

  plat::Platform& platform_;
  std::shared_ptr<plat::Channel> loop_;
};

}  // namespace

int main(int argc, char** argv) {
  plat::RealPlatform platform(plat::loadSettings({argv + 1, argv + argc}, plat::processEnvironment()));
  return platform.run([](plat::Platform& p) { return std::make_unique<PlatformCheck>(p); });
}
