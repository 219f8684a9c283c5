/*
 * Settles what can be answered from the arguments and the environment before the app starts, and
 * writes only to the streams it is given. answerCommandLine looks for a help flag first, then for
 * the version flag, then for an argument that is not a setting, and hands back an exit code or
 * nothing. missingDisplay is a separate question, and it returns its message instead of printing
 * it. Neither keeps state between calls.
 */
#include "platform/command_line.h"

#include <algorithm>

#include "platform/settings.h"
#include "velzora_version.h"

namespace plat {
namespace {

// Tests the shape alone: --foo=1 passes whatever its key is, while --foo and foo=1 do not.
bool isSetting(const std::string& arg) { return arg.starts_with("--") && arg.find('=') != std::string::npos; }

void printUsage(const Settings& now, std::ostream& out) {
  out << "Usage: velzora [--key=value ...] | --help | --version\n"
         "Practise the compás of flamenco: loops of palmas, cajón, knuckles or a metronome\n"
         "at a tempo on a fader with beat clocks, and a dance builder of style clips.\n"
         "\n"
         "Settings, read from --settings=FILE, else $XDG_CONFIG_HOME/velzora/settings.conf\n"
         "(else ~/.config/velzora/settings.conf) as 'key = value' lines; a flag wins over the file:\n"
         "  --audioBaseUrl=URL          web host of the streamed clips (files under MP3/), http or https;\n"
         "                              default none\n"
         "  --connectivityProbeUrl=URL  http or https address polled to tell online from offline;\n"
         "                              default none (offline)\n"
         "  --language=xx               two-letter language of the messages (en, es, de, fr, ja);\n"
         "                              default from the locale\n"
         "  --frameRate=N               display frames per second, from 1 to 240; default 30\n"
         "  --dataDir=DIR               where the local stores are kept\n"
         "  --assetDir=DIR              the embedded sound assets\n"
         "\n"
         "Keys:\n"
         "  Escape or Backspace         back: closes what is open, else leaves the app\n"
         "  the mouse                   taps and drags, as a finger on a phone\n"
         "\n"
         "Data directory: "
      << now.dataDir << " (velzora.sqlite)\n"
      << "Asset directory: " << now.assetDir << "\n"
      << "\n"
         "Without a desktop, run it headless: SDL_VIDEODRIVER=dummy velzora, or xvfb-run velzora;\n"
         "without a sound card: SDL_AUDIODRIVER=disk (it records to SDL_DISKAUDIOFILE).\n";
}

}  // namespace

std::optional<int> answerCommandLine(const std::vector<std::string>& args, const Environment& env, std::ostream& out,
                                     std::ostream& err) {
  // Whole arguments are compared, so --help=1 does not ask for help but counts as a setting.
  const auto has = [&](const char* flag) { return std::find(args.begin(), args.end(), flag) != args.end(); };
  if (has("--help") || has("-h")) {
    // Settings that come with --help are applied, so the directories printed are the ones these
    // arguments lead to. The help flag and stray words are filtered out before loadSettings.
    std::vector<std::string> settingsOnly;
    std::copy_if(args.begin(), args.end(), std::back_inserter(settingsOnly), isSetting);
    printUsage(loadSettings(settingsOnly, env), out);
    return 0;
  }
  if (has("--version")) {
    out << "velzora " << VELZORA_VERSION << "\n";
    return 0;
  }
  // Reached only without a help or version flag, so a stray word beside one of those is not
  // reported. The first stray word ends the check: of --language=es foo bar, only foo is named.
  for (const std::string& arg : args) {
    if (isSetting(arg)) continue;
    err << "velzora: '" << arg << "' is not a setting; settings are given as --key=value (see velzora --help)\n";
    return 2;
  }
  return std::nullopt;
}

std::optional<std::string> missingDisplay(const Environment& env) {
  // One non-empty value of the three is enough; it is not tried out here.
  if (!env("SDL_VIDEODRIVER").empty() || !env("DISPLAY").empty() || !env("WAYLAND_DISPLAY").empty())
    return std::nullopt;
  return "velzora: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); run it in a "
         "desktop session, or headless with SDL_VIDEODRIVER=dummy velzora (or xvfb-run velzora)";
}

}  // namespace plat
