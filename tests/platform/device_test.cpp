/*
 * Tests how a device chooses its language code, passes keep-awake changes to a sink and gives the
 * app version. The language cases supply their own environment lookup, so the variables of the
 * machine running them do not matter.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/device.h"
#include "velzora_version.h"

namespace plat {
namespace {

TEST(Device, LanguageIsTheSettingElseTheLocale) {
  struct Case {
    std::string setting, lcAll, lcMessages, lang, expected;
  };
  // The first value that is not empty decides, in the order of the fields, and is cut to its
  // lower-case language part: "PT_br" gives "pt" and "sr@latin" gives "sr".
  const std::vector<Case> cases = {
      {"", "", "", "de_DE.UTF-8", "de"},
      {"", "", "es_ES.UTF-8", "de_DE.UTF-8", "es"},
      {"", "fr_FR", "es_ES", "de_DE", "fr"},
      {"", "C", "es_ES", "de_DE", "en"},  // LC_ALL wins, even as C
      {"", "", "", "POSIX", "en"},
      {"", "", "", "C.UTF-8", "en"},
      {"", "", "", "", "en"},
      {"", "", "", "PT_br", "pt"},
      {"", "", "", "sr@latin", "sr"},
      {"ja", "fr_FR", "", "", "ja"},
  };
  for (const auto& c : cases) {
    const std::map<std::string, std::string> vars = {{"LC_ALL", c.lcAll}, {"LC_MESSAGES", c.lcMessages},
                                                     {"LANG", c.lang}};
    Settings settings;
    settings.language = c.setting;
    // The lookup refers to vars, which must therefore outlive the device.
    const Device device(settings, [&vars](const std::string& name) {
      auto it = vars.find(name);
      return it == vars.end() ? std::string() : it->second;
    });
    EXPECT_EQ(device.languageCode(), c.expected) << c.lcAll << "|" << c.lcMessages << "|" << c.lang;
  }
}

TEST(Device, KeepAwakeTellsTheSinkOfChangesOnly) {
  std::vector<bool> told;
  Device device(Settings{}, processEnvironment(), [&](bool on) { told.push_back(on); });
  EXPECT_FALSE(device.keepAwake());
  // Keep-awake starts off, so this call changes nothing and the sink hears two of the four calls.
  device.setKeepAwake(false);
  device.setKeepAwake(true);
  device.setKeepAwake(true);
  device.setKeepAwake(false);
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
  EXPECT_FALSE(device.keepAwake());
}

TEST(Device, AppVersionIsTheBuiltOne) { EXPECT_EQ(Device(Settings{}).appVersion(), VELZORA_VERSION); }

}  // namespace
}  // namespace plat
