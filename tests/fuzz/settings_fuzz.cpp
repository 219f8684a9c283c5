// Any settings file and any command line: every line and flag is applied or
// reported, never a crash. The input is the file, then after a NUL byte the
// flags, one a line.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/settings.h"

namespace {

const std::string& scratchFile() {
  static const std::string path = "/tmp/velzora-settings-fuzz-" + std::to_string(::getpid()) + ".conf";
  return path;
}

}  // namespace

// The app's reports (on std::cerr) are not the fuzzer's output, which
// stays on stderr.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static std::ofstream nowhere("/dev/null");
  std::cerr.rdbuf(nowhere.rdbuf());
  return 0;
}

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
