// The velzora executable: settings from the file and flags, then the app on
// the windowed backend.

#include "platform/sdl/real_platform.h"
#include "root/app_root.h"
#include "saveddances/save_loop.h"

int main(int argc, char** argv) {
  const plat::Environment environment = plat::processEnvironment();
  plat::RealPlatform platform(plat::loadSettings({argv + 1, argv + argc}, environment));
  return platform.run([&environment](plat::Platform& p) {
    auto app = std::make_unique<velzora::AppRoot>(p);
    velzora::startSaveLoopIfAsked(*app, environment);
    return app;
  });
}
