#pragma once
// How this installation is set up: built-in defaults, then the settings
// file, then `--key=value` flags on the command line.
//
// The file (`--settings=PATH`, else $XDG_CONFIG_HOME/velzora/settings.conf,
// else ~/.config/velzora/settings.conf) has `key = value` lines, `#`
// comments and blank lines. Unknown keys and bad values are reported on
// stderr and leave the default in place.

#include <string>
#include <vector>

#include "platform/environment.h"

namespace plat {

struct Settings {
  std::string audioBaseUrl;
  std::string connectivityProbeUrl;  // empty: always offline
  double frameRate = 30;             // 1 to 240
  std::string dataDir;               // $XDG_DATA_HOME/velzora, else ~/.local/share/velzora
  std::string assetDir;              // built in (VELZORA_DEFAULT_ASSET_DIR), else "assets"
  std::string language;              // empty: from the locale
  // The command-line arguments that are not flags, in order.
  std::vector<std::string> rest;
};

// `args` are the command-line arguments without the program name.
Settings loadSettings(const std::vector<std::string>& args, const Environment& env);

}  // namespace plat
