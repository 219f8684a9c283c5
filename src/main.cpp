// The velzora executable: the usage and version on request, settings from
// the file and flags, then the app on the windowed backend.

#include <iostream>

#include "platform/allocator_thresholds.h"
#include "platform/command_line.h"
#include "platform/device.h"
#include "platform/sdl/real_platform.h"
#include "root/app_root.h"
#include "root/languages.h"

int main(int argc, char** argv) {
  plat::fixAllocatorThresholds();
  const std::vector<std::string> args(argv + 1, argv + argc);
  const plat::Environment environment = plat::processEnvironment();
  if (const auto exitCode = plat::answerCommandLine(args, environment, std::cout, std::cerr)) return *exitCode;
  if (const auto missing = plat::missingDisplay(environment)) {
    std::cerr << *missing << "\n";
    return 1;
  }
  plat::Settings settings = plat::loadSettings(args, environment);
  settings.language = velzora::shownLanguage(plat::deviceLanguage(settings, environment), std::cerr);
  plat::RealPlatform platform(std::move(settings));
  return platform.run([](plat::Platform& p) { return std::make_unique<velzora::AppRoot>(p); });
}
