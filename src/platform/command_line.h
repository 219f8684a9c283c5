#pragma once
// What the command line asks before the app starts: the usage, the version,
// or nothing but settings.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/environment.h"

namespace plat {

// `--help` prints the usage and `--version` the version (exit code 0); an
// argument that is not `--key=value` is an error (exit code 2). Empty when
// the app should start with these arguments. `args` leave out the program.
std::optional<int> answerCommandLine(const std::vector<std::string>& args, const Environment& env, std::ostream& out,
                                     std::ostream& err);

// Why the app cannot open a window here, with how to run it anyway; empty
// when a display is there or a video driver has been chosen.
std::optional<std::string> missingDisplay(const Environment& env);

}  // namespace plat
