// The velzora executable: settings from the file and flags, then the app on
// the windowed backend.

#include "platform/sdl/real_platform.h"
#include "root/app_root.h"

int main(int argc, char** argv) {
  plat::RealPlatform platform(plat::loadSettings({argv + 1, argv + argc}, plat::processEnvironment()));
  return platform.run([](plat::Platform& p) { return std::make_unique<velzora::AppRoot>(p); });
}
