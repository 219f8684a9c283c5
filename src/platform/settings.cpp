#include "platform/settings.h"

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

std::string_view trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

std::optional<double> frameRateFrom(std::string_view text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !(value >= 1 && value <= 240)) return std::nullopt;
  return value;
}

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
  std::string* text = key == "audioBaseUrl"           ? &settings.audioBaseUrl
                      : key == "connectivityProbeUrl" ? &settings.connectivityProbeUrl
                      : key == "language"             ? &settings.language
                                                      : nullptr;
  if (!text) return Applied::unknownKey;
  *text = value;
  return Applied::ok;
}

// A warning for anything not applied; `where` names the line or the flag.
void applyOrWarn(Settings& settings, const std::string& where, std::string_view key, std::string_view value) {
  switch (apply(settings, key, value)) {
    case Applied::ok:
      return;
    case Applied::unknownKey:
      std::cerr << "velzora: " << where << ": unknown setting '" << key << "'; ignored\n";
      return;
    case Applied::badValue:
      std::cerr << "velzora: " << where << ": bad value '" << value << "' for " << key
                << (key == "frameRate" ? " (frames a second, from 1 to 240)" : " (must not be empty)")
                << "; ignored\n";
      return;
  }
}

// XDG asks to ignore relative paths in its variables.
std::optional<fs::path> xdgDir(const Environment& env, const char* variable) {
  const fs::path dir = env(variable);
  if (dir.is_absolute()) return dir;
  return std::nullopt;
}

std::string defaultDataDir(const Environment& env) {
  if (auto xdg = xdgDir(env, "XDG_DATA_HOME")) return (*xdg / "velzora").string();
  const std::string home = env("HOME");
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

void readSettingsFile(Settings& settings, const fs::path& path, bool required) {
  const FileRead file = readRegularFile(path, kMaxSettingsBytes);
  if (!file.bytes) {
    if (required || !file.missing)
      std::cerr << "velzora: cannot read the settings file " << path << " (" << file.why
                << "); going on with the defaults\n";
    return;
  }
  std::istringstream in(std::string(file.bytes->begin(), file.bytes->end()));
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string_view content = trim(line);
    if (content.empty() || content.front() == '#') continue;
    const std::string where = path.string() + ":" + std::to_string(number);
    const auto equals = content.find('=');
    if (equals == std::string_view::npos) {
      std::cerr << "velzora: " << where << ": expected 'key = value', got '" << content << "'; ignored\n";
      continue;
    }
    applyOrWarn(settings, where, trim(content.substr(0, equals)), trim(content.substr(equals + 1)));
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

  constexpr std::string_view kSettingsFlag = "--settings=";
  std::optional<std::string> named;
  for (const auto& arg : args)
    if (arg.starts_with(kSettingsFlag)) named = arg.substr(kSettingsFlag.size());
  if (named)
    readSettingsFile(settings, *named, true);
  else if (auto file = defaultSettingsFile(env))
    readSettingsFile(settings, *file, false);

  for (const auto& arg : args) {
    if (!arg.starts_with("--")) {
      settings.rest.push_back(arg);
      continue;
    }
    if (arg.starts_with(kSettingsFlag)) continue;
    const auto equals = arg.find('=');
    if (equals == std::string::npos) {
      std::cerr << "velzora: " << arg << ": flags take the form --key=value; ignored\n";
      continue;
    }
    const std::string_view flag(arg);
    applyOrWarn(settings, arg, flag.substr(2, equals - 2), flag.substr(equals + 1));
  }
  return settings;
}

}  // namespace plat
