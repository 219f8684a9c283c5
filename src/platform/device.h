#pragma once
// What the app asks of the device: the language to show, keeping the
// screen awake while it plays, and its own version.

#include <functional>
#include <string>
#include <string_view>

#include "platform/environment.h"
#include "platform/settings.h"

namespace plat {

class Device {
 public:
  // `keepAwakeSink` is told every change of keep-awake (the real backend
  // turns the screen saver off and on there).
  explicit Device(const Settings& settings, const Environment& env = processEnvironment(),
                  std::function<void(bool)> keepAwakeSink = {});

  // The language setting if given, else the two letters of the locale
  // (LC_ALL, LC_MESSAGES, LANG); "en" for C, POSIX or none.
  const std::string& languageCode() const { return language_; }

  void setKeepAwake(bool keepAwake);
  bool keepAwake() const { return keepAwake_; }

  std::string_view appVersion() const;

 private:
  std::string language_;
  std::function<void(bool)> keepAwakeSink_;
  bool keepAwake_ = false;
};

// "de_DE.UTF-8" -> "de"; "en" when the locale names no language.
std::string languageOfLocale(std::string_view locale);
// The language setting if given, else that of the locale.
std::string deviceLanguage(const Settings& settings, const Environment& env);

}  // namespace plat
