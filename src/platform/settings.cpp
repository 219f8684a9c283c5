/*
 * Builds the settings in layers, each written over the one before: defaults, at most one file,
 * then flags. File lines and flags are both cut at their first '=' and meet in one check, which
 * stores a value only once it has passed, so a rejected one leaves what the earlier layer set.
 * Whatever is rejected becomes a warning that quotes the input with its control bytes escaped.
 */
#include "platform/settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <string_view>

#include "platform/regular_file.h"

namespace plat {

namespace fs = std::filesystem;

namespace {

enum class Applied { ok, unknownKey, badValue };

// Text from the file or the command line as it may be shown on a terminal:
// control bytes written as \xNN, so none of them acts on it.
std::string shown(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (const char c : text) {
    // Unsigned, so that bytes from 0x80 up are not taken for negative and escaped: they pass as
    // they are, which keeps UTF-8 whole. Byte 0x1b comes out as \x1b, its high half 1 and its low
    // half b.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xf];
    } else {
      out += c;
    }
  }
  return out;
}

// The first few warnings go out; the rest are counted, told at the end.
class Warnings {
 public:
  static constexpr int kShown = 10;
  void warn(const std::string& line) {
    if (++count_ <= kShown) std::cerr << "velzora: " << line << "\n";
  }
  // Runs when loadSettings returns. After 13 warnings, ten have been printed and this tells of 3
  // more, 13 in all.
  ~Warnings() {
    if (count_ > kShown)
      std::cerr << "velzora: " << count_ - kShown << " more warnings about the settings not shown (" << count_
                << " in all)\n";
  }

 private:
  int count_ = 0;
};

// An address the app can stream from or poll: http or https, with a host,
// and nothing in it a URL cannot hold.
bool isWebAddress(std::string_view url) {
  std::string lower;
  for (const char c : url.substr(0, 8)) lower += char(std::tolower(static_cast<unsigned char>(c)));
  std::size_t hostAt = 0;
  if (lower.starts_with("https://"))
    hostAt = 8;
  else if (lower.starts_with("http://"))
    hostAt = 7;
  else
    return false;
  const std::size_t hostEnd = url.find_first_of("/?#", hostAt);
  const std::string_view host = url.substr(hostAt, hostEnd == std::string_view::npos ? url.npos : hostEnd - hostAt);
  if (host.empty() || host.front() == ':' || host.front() == '@') return false;
  for (const char c : url) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7f) return false;
  }
  return true;
}

// The result is a view into `s` and must not outlive it. Taking '\r' off lets files with CRLF line
// ends read the same.
std::string_view trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

std::optional<double> frameRateFrom(std::string_view text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must use up the whole text, so 30fps is refused. The range test is negated as a
  // whole because from_chars also reads nan, for which both comparisons are false.
  if (ec != std::errc() || end != text.data() + text.size() || !(value >= 1 && value <= 240)) return std::nullopt;
  return value;
}

// Each value is checked before its field is written, so badValue and unknownKey leave the settings
// untouched.
Applied apply(Settings& settings, std::string_view key, std::string_view value) {
  if (key == "frameRate") {
    const auto rate = frameRateFrom(value);
    if (!rate) return Applied::badValue;
    settings.frameRate = *rate;
    return Applied::ok;
  }
  if (key == "dataDir" || key == "assetDir") {
    if (value.empty()) return Applied::badValue;
    (key == "dataDir" ? settings.dataDir : settings.assetDir) = value;
    return Applied::ok;
  }
  if (key == "audioBaseUrl" || key == "connectivityProbeUrl") {
    // Empty stays allowed: no host, offline.
    if (!value.empty() && !isWebAddress(value)) return Applied::badValue;
    (key == "audioBaseUrl" ? settings.audioBaseUrl : settings.connectivityProbeUrl) = value;
    return Applied::ok;
  }
  if (key != "language") return Applied::unknownKey;
  // Letters only: the code is looked up and, when unknown, named on stderr.
  if (!std::all_of(value.begin(), value.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
    return Applied::badValue;
  // An empty value gets here too, since all_of holds over no characters; an empty flag can thus
  // clear a language the file set.
  settings.language = value;
  return Applied::ok;
}

const char* expected(std::string_view key) {
  if (key == "frameRate") return " (frames a second, from 1 to 240)";
  if (key == "audioBaseUrl" || key == "connectivityProbeUrl") return " (an http:// or https:// address, or empty)";
  if (key == "language") return " (a language code, such as en or es)";
  // Asked only about bad values, so the key is a known one, and the two directories are what
  // remains. A new key that can be refused needs its own line above.
  return " (must not be empty)";
}

// A warning for anything not applied; `where` names the line or the flag.
void applyOrWarn(Settings& settings, Warnings& warnings, const std::string& where, std::string_view key,
                 std::string_view value) {
  switch (apply(settings, key, value)) {
    case Applied::ok:
      return;
    case Applied::unknownKey:
      warnings.warn(shown(where) + ": unknown setting '" + shown(key) + "'; ignored");
      return;
    case Applied::badValue:
      // The key goes out unescaped because badValue comes back only for a key that matched a known
      // name.
      warnings.warn(shown(where) + ": bad value '" + shown(value) + "' for " + std::string(key) + expected(key) +
                    "; ignored");
      return;
  }
}

// XDG asks to ignore relative paths in its variables.
std::optional<fs::path> xdgDir(const Environment& env, const char* variable) {
  // An unset or empty variable gives an empty path, which is not absolute either, so the caller
  // falls back to HOME.
  const fs::path dir = env(variable);
  if (dir.is_absolute()) return dir;
  return std::nullopt;
}

std::string defaultDataDir(const Environment& env) {
  if (auto xdg = xdgDir(env, "XDG_DATA_HOME")) return (*xdg / "velzora").string();
  const std::string home = env("HOME");
  // With no HOME either, the name is relative and depends on the directory the app is started in.
  return home.empty() ? std::string("velzora-data") : (fs::path(home) / ".local/share/velzora").string();
}

std::optional<fs::path> defaultSettingsFile(const Environment& env) {
  if (auto xdg = xdgDir(env, "XDG_CONFIG_HOME")) return *xdg / "velzora/settings.conf";
  const std::string home = env("HOME");
  if (home.empty()) return std::nullopt;
  return fs::path(home) / ".config/velzora/settings.conf";
}

// A settings file is a few lines; anything bigger is not one.
constexpr std::size_t kMaxSettingsBytes = 1 << 20;

void readSettingsFile(Settings& settings, Warnings& warnings, const fs::path& path, bool required) {
  const FileRead file = readRegularFile(path, kMaxSettingsBytes);
  // A missing file is passed over in silence only at the default place, where having none is
  // normal; one named by flag is always reported, as is any other failure.
  if (!file.bytes) {
    if (required || !file.missing)
      warnings.warn("cannot read the settings file \"" + shown(path.string()) + "\" (" + file.why +
                    "); going on with the defaults");
    return;
  }
  std::istringstream in(std::string(file.bytes->begin(), file.bytes->end()));
  std::string line;
  // The count goes up on skipped lines too, so warnings give the line number an editor shows.
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string_view content = trim(line);
    // A '#' starts a comment only at the front of a line. In `frameRate = 60 # fast` the value is
    // `60 # fast`, which is refused.
    if (content.empty() || content.front() == '#') continue;
    const std::string where = path.string() + ":" + std::to_string(number);
    const auto equals = content.find('=');
    if (equals == std::string_view::npos) {
      warnings.warn(shown(where) + ": expected 'key = value', got '" + shown(content) + "'; ignored");
      continue;
    }
    // Later '=' signs stay in the value, as an address with a query needs. When a key is repeated,
    // the last valid value wins.
    applyOrWarn(settings, warnings, where, trim(content.substr(0, equals)), trim(content.substr(equals + 1)));
  }
}

}  // namespace

Settings loadSettings(const std::vector<std::string>& args, const Environment& env) {
  Settings settings;
  settings.dataDir = defaultDataDir(env);
#ifdef VELZORA_DEFAULT_ASSET_DIR
  settings.assetDir = VELZORA_DEFAULT_ASSET_DIR;
#else
  settings.assetDir = "assets";
#endif

  Warnings warnings;
  constexpr std::string_view kSettingsFlag = "--settings=";
  std::optional<std::string> named;
  // Looked for ahead of the other flags, so that these override the file wherever they stand on
  // the command line. The last one wins, and even an empty path counts as named and keeps the
  // default file from being read.
  for (const auto& arg : args)
    if (arg.starts_with(kSettingsFlag)) named = arg.substr(kSettingsFlag.size());
  if (named)
    readSettingsFile(settings, warnings, *named, true);
  else if (auto file = defaultSettingsFile(env))
    readSettingsFile(settings, warnings, *file, false);

  for (const auto& arg : args) {
    // One dash is not enough for a flag: -x goes to `rest`.
    if (!arg.starts_with("--")) {
      settings.rest.push_back(arg);
      continue;
    }
    if (arg.starts_with(kSettingsFlag)) continue;
    const auto equals = arg.find('=');
    if (equals == std::string::npos) {
      warnings.warn(shown(arg) + ": flags take the form --key=value; ignored");
      continue;
    }
    const std::string_view flag(arg);
    // For --frameRate=60 `equals` is 11, so nine characters from index 2 give the key. Unlike in
    // the file nothing is trimmed, so blanks around a value count as part of it.
    applyOrWarn(settings, warnings, arg, flag.substr(2, equals - 2), flag.substr(equals + 1));
  }
  return settings;
}

}  // namespace plat
