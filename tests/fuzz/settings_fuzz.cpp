// Any settings file and any command line: every line and flag is applied or
// reported, never a crash. The input is the file, then after a NUL byte the
// flags, one a line.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/settings.h"
#include "quiet_app_reports.h"

namespace {

const std::string& scratchFile() {
  static const std::string path = "/tmp/velzora-settings-fuzz-" + std::to_string(::getpid()) + ".conf";
  return path;
}

}  // namespace


extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const auto split = input.find('\0');
  std::ofstream(scratchFile(), std::ios::binary | std::ios::trunc) << input.substr(0, split);
  std::vector<std::string> args{"--settings=" + scratchFile()};
  if (split != std::string::npos) {
    std::istringstream flags(input.substr(split + 1));
    for (std::string flag; std::getline(flags, flag);) args.push_back(flag);
  }
  const plat::Settings settings = plat::loadSettings(args, [](const std::string&) { return std::string(); });
  if (!(settings.frameRate >= 1 && settings.frameRate <= 240)) __builtin_trap();
  return 0;
}
