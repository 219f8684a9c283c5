/*
 * Works out the language once, when the Device is built, and afterwards holds the keep-awake state
 * and passes its changes on. The locale variables are looked at only when the language setting is
 * empty, and their value then goes through languageOfLocale.
 */
#include "platform/device.h"

#include <cctype>

#include "velzora_version.h"

namespace plat {

namespace {

std::string localeOf(const Environment& env) {
  // The POSIX order: the first one set wins.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (std::string value = env(variable); !value.empty()) return value;
  return {};
}

}  // namespace

std::string languageOfLocale(std::string_view locale) {
  // With no separator the whole text is kept, so "C" and "POSIX" fail the two-letter test and give
  // "en".
  const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
  const auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
  if (language.size() != 2 || !isLetter(language[0]) || !isLetter(language[1])) return "en";
  return {char(std::tolower(static_cast<unsigned char>(language[0]))),
          char(std::tolower(static_cast<unsigned char>(language[1])))};
}

std::string deviceLanguage(const Settings& settings, const Environment& env) {
  return settings.language.empty() ? languageOfLocale(localeOf(env)) : settings.language;
}

Device::Device(const Settings& settings, const Environment& env, std::function<void(bool)> keepAwakeSink)
    : language_(deviceLanguage(settings, env)),
      keepAwakeSink_(std::move(keepAwakeSink)) {}

void Device::setKeepAwake(bool keepAwake) {
  if (keepAwake == keepAwake_) return;
  // Stored before the sink runs, so a sink that asks keepAwake() gets the new value.
  keepAwake_ = keepAwake;
  if (keepAwakeSink_) keepAwakeSink_(keepAwake);
}

std::string_view Device::appVersion() const { return VELZORA_VERSION; }

}  // namespace plat
