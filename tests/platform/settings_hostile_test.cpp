// Settings from a file or flags that are wrong on purpose or by accident:
// addresses the app cannot use, files of nothing but junk, control bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/command_line.h"
#include "platform/settings.h"
#include "temp_dir.h"

namespace plat {
namespace {

// Counts newlines, so a last line without one is not counted. The tests rely on each warning
// ending its own line.
std::size_t lineCount(const std::string& text) { return std::size_t(std::count(text.begin(), text.end(), '\n')); }

// Each environment variable reads as empty here, so the outcome does not hang on the variables of
// the machine that runs the test. Only what loadSettings itself prints lands in messages.
Settings load(const std::vector<std::string>& args, std::string& messages) {
  testing::internal::CaptureStderr();
  Settings s = loadSettings(args, [](const std::string&) { return std::string(); });
  messages = testing::internal::GetCapturedStderr();
  return s;
}

TEST(SettingsHostile, AUrlSettingThatIsNotHttpOrHttpsIsRefusedByName) {
  for (const char* key : {"audioBaseUrl", "connectivityProbeUrl"}) {
    // Besides wrong schemes, the list holds right schemes with no host, hosts with a space in
    // them, and a scheme without its colon.
    for (const char* url : {"ftp://host/clips", "file:///etc/passwd", "gopher://host", "host/clips", "http://",
                            "https:///path", "http:// host", "http://ho st/", "javascript:alert(1)", "HTTP//x"}) {
      SCOPED_TRACE(std::string(key) + " " + url);
      std::string messages;
      const Settings s = load({std::string("--") + key + "=" + url}, messages);
      EXPECT_EQ(lineCount(messages), 1u) << messages;
      EXPECT_NE(messages.find(key), std::string::npos) << messages;
      EXPECT_NE(messages.find("http:// or https://"), std::string::npos) << messages;
      // A refused address leaves the setting at its empty default; the condition picks the field
      // that belongs to the key under test.
      EXPECT_EQ(std::string(key) == "audioBaseUrl" ? s.audioBaseUrl : s.connectivityProbeUrl, "");
    }
    // The scheme is recognised in capitals too, and the value is kept letter for letter as typed.
    // An empty value counts as a valid setting and gives no warning.
    for (const char* url : {"http://127.0.0.1:8080", "https://example.org/velzora/", "HTTPS://Example.org", ""}) {
      std::string messages;
      const Settings s = load({std::string("--") + key + "=" + url}, messages);
      EXPECT_EQ(messages, "") << url;
      EXPECT_EQ(std::string(key) == "audioBaseUrl" ? s.audioBaseUrl : s.connectivityProbeUrl, url);
    }
  }
}

TEST(SettingsHostile, AFileOfUnknownKeysWarnsTenTimesThenCountsTheRest) {
  TempDir temp;
  const auto path = temp.path() / "settings.conf";
  {
    // The inner block closes the stream, so the whole file is on disk before load reads it.
    std::ofstream out(path);
    for (int i = 0; i < 5000; ++i) out << "key" << i << " = value\n";
  }
  std::string messages;
  load({"--settings=" + path.string(), "--nonsense=1"}, messages);
  // 5000 bad keys and one bad flag make 5001 warnings: ten are printed, and one closing line
  // counts the other 4991.
  EXPECT_EQ(lineCount(messages), 11u) << messages.substr(0, 2000);
  // Keys count from 0, so key9 is the tenth. The closing quote pins the whole name.
  EXPECT_NE(messages.find("key9'"), std::string::npos);
  EXPECT_EQ(messages.find("key10'"), std::string::npos);
  EXPECT_NE(messages.find("4991 more warnings"), std::string::npos) << messages.substr(messages.size() - 300);
}

TEST(SettingsHostile, ControlBytesAreShownEscaped) {
  TempDir temp;
  const auto path = temp.path() / "settings.conf";
  // The literal is split after \x07 because a hex escape takes in every hex digit that follows,
  // and would swallow the 0.
  std::ofstream(path) << "col\x1b[2Jour = red\n"
                      << "frameRate = 3\x07" "0\n"
                      << "\x1b]0;title\x07\n"
                      << "language = \x1b[2Jes\x07\n";
  std::string messages;
  const Settings s = load({"--settings=" + path.string(), "--language\x1b[31m"}, messages);
  // One message for each of the four file lines and one for the flag. A control byte passed
  // through raw could also break this count.
  EXPECT_EQ(lineCount(messages), 5u) << messages;
  // Without the cast, a byte above 0x7f would be negative where char is signed, and would be
  // counted as a control byte.
  EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                          [](char c) { return c != '\n' && (static_cast<unsigned char>(c) < 0x20 || c == 0x7f); }),
            0)
      << messages;
  EXPECT_NE(messages.find("col\\x1b[2Jour"), std::string::npos) << messages;
  EXPECT_NE(messages.find("3\\x070"), std::string::npos) << messages;
  // A language is named again where the app has no texts in it: only letters are taken.
  EXPECT_NE(messages.find("'\\x1b[2Jes\\x07' for language"), std::string::npos) << messages;
  EXPECT_EQ(s.language, "");
}

TEST(SettingsHostile, TheHelpStatesTheFrameRatesThatAreTaken) {
  std::ostringstream out, err;
  EXPECT_EQ(answerCommandLine({"--help"}, [](const std::string&) { return std::string(); }, out, err), 0);
  // The text is matched with its column spacing, so a change to the range or the layout of the
  // help has to be made here as well.
  EXPECT_NE(out.str().find("--frameRate=N               display frames per second, from 1 to 240"),
            std::string::npos)
      << out.str();
  std::string messages;
  EXPECT_EQ(load({"--frameRate=1"}, messages).frameRate, 1);
  EXPECT_EQ(load({"--frameRate=240"}, messages).frameRate, 240);
  EXPECT_EQ(load({"--frameRate=0.5"}, messages).frameRate, 30);
}

}  // namespace
}  // namespace plat
