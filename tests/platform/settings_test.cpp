/*
 * Runs loadSettings on made-up environments, files in a temporary directory and lists of flags,
 * and checks which source each value came from. A flag beats the settings file, the file beats the
 * default, and a refused value leaves the default standing. The fixture puts HOME inside its
 * temporary directory, so a settings file is found there only if the test wrote one. It also
 * collects stderr at each load, so that warnings can be counted and searched.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/settings.h"
#include "temp_dir.h"

namespace plat {
namespace {

namespace fs = std::filesystem;

// The map moves into the returned function, which therefore owns its variables. A name that is not
// in the map reads as an empty string, so unset and empty look alike to the caller.
Environment fakeEnvironment(std::map<std::string, std::string> vars) {
  return [vars = std::move(vars)](const std::string& name) {
    auto it = vars.find(name);
    return it == vars.end() ? std::string() : it->second;
  };
}

// The directories are made first, because an ofstream does not create them and would fail without
// a word.
void writeFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

std::size_t lineCount(const std::string& text) { return std::size_t(std::count(text.begin(), text.end(), '\n')); }

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The order of the members matters: home is built from temp and env from home, and members are
// initialised in the order they are declared.
struct SettingsLoading : ::testing::Test {
  TempDir temp;
  std::string home = (temp.path() / "home").string();
  Environment env = fakeEnvironment({{"HOME", home}});

  // Stderr is captured even if the caller passes no pointer, which keeps expected warnings out of
  // the test's own output.
  Settings load(const std::vector<std::string>& args, std::string* messages = nullptr) {
    testing::internal::CaptureStderr();
    Settings s = loadSettings(args, env);
    const std::string out = testing::internal::GetCapturedStderr();
    if (messages) *messages = out;
    return s;
  }
};

TEST_F(SettingsLoading, DefaultsWithoutAnyFileAreSilent) {
  std::string messages;
  const Settings s = load({}, &messages);
  EXPECT_EQ(messages, "");
  EXPECT_EQ(s.audioBaseUrl, "");
  EXPECT_EQ(s.connectivityProbeUrl, "");
  EXPECT_EQ(s.frameRate, 30);
  EXPECT_EQ(s.language, "");
  EXPECT_EQ(s.dataDir, home + "/.local/share/velzora");
#ifndef VELZORA_DEFAULT_ASSET_DIR
  // Checked only where the build has not set an asset directory of its own.
  EXPECT_EQ(s.assetDir, "assets");
#endif
  EXPECT_TRUE(s.rest.empty());
}

TEST(SettingsDataDir, FollowsXdgDataHomeThenHome) {
  struct Case {
    std::map<std::string, std::string> vars;
    std::string dataDir;
  };
  // An XDG_DATA_HOME that is empty or relative is passed over in favour of HOME; only the absolute
  // path in the first case is taken.
  const std::vector<Case> cases = {
      {{{"XDG_DATA_HOME", "/xdg/data"}, {"HOME", "/home/ana"}}, "/xdg/data/velzora"},
      {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/ana"}}, "/home/ana/.local/share/velzora"},
      {{{"XDG_DATA_HOME", "relative/data"}, {"HOME", "/home/ana"}}, "/home/ana/.local/share/velzora"},
  };
  for (const auto& c : cases) EXPECT_EQ(loadSettings({}, fakeEnvironment(c.vars)).dataDir, c.dataDir);
}

TEST_F(SettingsLoading, FlagsOverrideTheFileWhichOverridesTheDefaults) {
  // Blanks around the key and the value are dropped, while a # inside a value belongs to it: the
  // address keeps its #v2.
  writeFile(home + "/.config/velzora/settings.conf",
            "# where the clips come from\n"
            "\n"
            "   audioBaseUrl   =  https://clips.example/audio/#v2  \n"
            "frameRate=60\n"
            "language = es\n"
            "dataDir = /srv/velzora\n");
  // frameRate is in both places and the flag's 24 wins over 60. The two arguments that are not
  // flags go to rest in the order given.
  const Settings s = load({"--frameRate=24", "song.txt", "--connectivityProbeUrl=https://clips.example/ping", "more"});
  EXPECT_EQ(s.audioBaseUrl, "https://clips.example/audio/#v2");
  EXPECT_EQ(s.frameRate, 24);
  EXPECT_EQ(s.language, "es");
  EXPECT_EQ(s.dataDir, "/srv/velzora");
  EXPECT_EQ(s.connectivityProbeUrl, "https://clips.example/ping");
  EXPECT_EQ(s.rest, (std::vector<std::string>{"song.txt", "more"}));
}

TEST_F(SettingsLoading, TheFileComesFromTheFlagElseXdgConfigHomeElseHome) {
  const std::string xdg = (temp.path() / "xdg").string();
  // Each file holds a different language, so the language that comes back tells which file was
  // read.
  writeFile(home + "/.config/velzora/settings.conf", "language = home\n");
  writeFile(xdg + "/velzora/settings.conf", "language = xdg\n");
  const std::string named = (temp.path() / "named.conf").string();
  writeFile(named, "language = named\n");

  EXPECT_EQ(load({}).language, "home");
  env = fakeEnvironment({{"HOME", home}, {"XDG_CONFIG_HOME", xdg}});
  EXPECT_EQ(load({}).language, "xdg");
  const Settings s = load({"--settings=" + named});
  EXPECT_EQ(s.language, "named");
  // The --settings flag is used up by the loader and is not handed on with the remaining
  // arguments.
  EXPECT_TRUE(s.rest.empty());
}

TEST_F(SettingsLoading, AMissingNamedFileIsAnErrorAndTheDefaultsStay) {
  // This default file is there to be ignored: falling back to it would give the language "home"
  // instead of an empty one.
  writeFile(home + "/.config/velzora/settings.conf", "language = home\n");
  const std::string missing = (temp.path() / "nowhere.conf").string();
  std::string messages;
  const Settings s = load({"--settings=" + missing, "--frameRate=50"}, &messages);
  EXPECT_EQ(lineCount(messages), 1u) << messages;
  EXPECT_TRUE(contains(messages, missing)) << messages;
  EXPECT_EQ(s.language, "");  // not the default file either
  EXPECT_EQ(s.frameRate, 50);
}

TEST_F(SettingsLoading, EachBadLineIsReportedOnceAndLeavesTheValue) {
  const std::string file = home + "/.config/velzora/settings.conf";
  const std::vector<std::string> bad = {
      "frameRate = 0", "frameRate = -5", "frameRate = 241", "frameRate = abc", "frameRate = 30fps",
      "frameRate = nan", "frameRate =", "colour = red", "just words", "dataDir =",
  };
  // A good line comes first, to show that the bad ones after it do not undo it.
  std::string text = "language = fr\n";
  for (const auto& line : bad) text += line + "\n";
  writeFile(file, text);

  std::string messages;
  const Settings s = load({}, &messages);
  EXPECT_EQ(lineCount(messages), bad.size()) << messages;
  for (std::size_t i = 0; i < bad.size(); ++i)
    EXPECT_TRUE(contains(messages, file + ":" + std::to_string(i + 2) + ":")) << bad[i] << "\n" << messages;
  EXPECT_EQ(s.frameRate, 30);
  EXPECT_EQ(s.dataDir, home + "/.local/share/velzora");
  EXPECT_EQ(s.language, "fr");
}

TEST_F(SettingsLoading, FrameRateIsOneToTwoHundredForty) {
  struct Case {
    std::string flag;
    double frameRate;
  };
  // Values just outside the range are refused, not moved to its edge: 240.01 gives the default 30,
  // not 240. Exponents are read, so 1e2 is 100.
  for (const Case& c : std::vector<Case>{{"240", 240},
                                                      {"1", 1},
                                                      {"0.5", 30},
                                                      {"0.999", 30},
                                                      {"1e-300", 30},
                                                      {"240.01", 30},
                                                      {"1e2", 100}}) {
    EXPECT_EQ(load({"--frameRate=" + c.flag}).frameRate, c.frameRate) << c.flag;
  }
}

// A FIFO with no writer would block the open for good; a directory reads as nothing.
TEST_F(SettingsLoading, ASettingsFileThatIsNotARegularFileIsReportedNotOpened) {
  const fs::path fifo = temp.path() / "settings.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path directory = temp.path() / "settings.dir";
  fs::create_directories(directory);
  // Either path is reported, and the flag given beside it still counts.
  for (const fs::path& path : {fifo, directory}) {
    std::string messages;
    const Settings s = load({"--settings=" + path.string(), "--frameRate=50"}, &messages);
    EXPECT_TRUE(contains(messages, "not a regular file")) << messages;
    EXPECT_EQ(s.frameRate, 50);
  }
}

TEST_F(SettingsLoading, BadFlagsAreReportedByName) {
  std::string messages;
  // A value out of range, an unknown name and a flag with no value: each gets one message, and
  // none of them is passed on in rest.
  const Settings s = load({"--frameRate=0", "--volume=11", "--language"}, &messages);
  EXPECT_EQ(lineCount(messages), 3u) << messages;
  for (const char* flag : {"--frameRate=0", "--volume=11", "--language"})
    EXPECT_TRUE(contains(messages, flag)) << messages;
  EXPECT_EQ(s.frameRate, 30);
  EXPECT_TRUE(s.rest.empty());
}

}  // namespace
}  // namespace plat
