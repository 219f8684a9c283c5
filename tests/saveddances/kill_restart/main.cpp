// The kill-and-restart check of the stores: the real app saves dances over
// and over and is killed with SIGKILL, again and again, restarted each time
// on the same data directory; after every kill the store file must pass
// SQLite's integrity check and each dance hold, whole, the newest save the
// app reported committed (or one it began later).
//
//   kill_restart_saves [--kills=N] [--seed=S]     (or KILL_RESTART_SEED=S)
//
// Each run dies just before a change to the store's files picked by the seed
// (see kill_point.h): at start-up, inside a save's transaction, in the
// rollback of the one the last kill cut short. The seed is printed; given
// back, it replays the same kills. The same program, with --save-loop=FIRST
// and --kill-at=CHANGE, is the app being killed.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/command_line.h"
#include "platform/device.h"
#include "platform/sdl/real_platform.h"
#include "root/app_root.h"
#include "root/languages.h"
#include "kill_point.h"
#include "save_loop.h"
#include "saved_store.h"

namespace fs = std::filesystem;

namespace {

int runApp(long first, long killAt, const std::vector<std::string>& args) {
  velzora::killAtStoreChange(killAt);
  const plat::Environment environment = plat::processEnvironment();
  plat::Settings settings = plat::loadSettings(args, environment);
  settings.language = velzora::shownLanguage(plat::deviceLanguage(settings, environment), std::cerr);
  plat::RealPlatform platform(std::move(settings));
  return platform.run([first](plat::Platform& p) {
    auto app = std::make_unique<velzora::AppRoot>(p);
    velzora::startSaveLoop(*app, first);
    return app;
  });
}

struct Line {
  std::string what;  // "saving" or "committed"
  long number = 0;
  int palo = 0;
  int dance = 0;
};

Line parse(const std::string& text) {
  Line line;
  std::istringstream(text) >> line.what >> line.number >> line.palo >> line.dance;
  return line;
}

// One run of the app, to its end: every line it wrote, and how it ended
// when that was not the kill.
struct Run {
  std::vector<Line> heard;
  std::string ended;
};

Run runUntilKilled(const std::string& self, long first, long killAt, const fs::path& data, const fs::path& errors) {
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    const int err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (err >= 0) ::dup2(err, STDERR_FILENO);
    const std::string loop = "--save-loop=" + std::to_string(first), kill = "--kill-at=" + std::to_string(killAt),
                      dir = "--dataDir=" + data.string();
    ::execl(self.c_str(), self.c_str(), loop.c_str(), kill.c_str(), dir.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  Run run;
  std::string pending;
  char chunk[4096];
  for (;;) {
    const ssize_t got = ::read(out[0], chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    pending.append(chunk, std::size_t(got));
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
      run.heard.push_back(parse(pending.substr(0, end)));
  }
  ::close(out[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
    run.ended = WIFEXITED(status) ? "exited with " + std::to_string(WEXITSTATUS(status))
                                  : "died of signal " + std::to_string(WTERMSIG(status));
  }
  return run;
}

struct Tally {
  int failures = 0, checked = 0, lost = 0, reports = 0, midway = 0;
};

class Checker {
 public:
  explicit Checker(fs::path data) : data_(std::move(data)), db_(data_ / "velzora.sqlite") {}

  void heard(const Line& line) {
    if (line.what == "saving") begun_.insert(line.number);
    if (line.what == "committed") {
      committed_[{line.palo, line.dance}] = line.number;
      ++tally.reports;
    }
  }

  void check(int kill) {
    const fs::path journal = db_.string() + "-journal";
    std::error_code ec;
    if (fs::exists(journal, ec) && fs::file_size(journal, ec) > 0) ++tally.midway;  // killed inside a transaction
    for (const auto& entry : fs::directory_iterator(data_, ec))
      if (entry.path().filename().string().find(".damaged") != std::string::npos)
        fail(kill, "the app found the store damaged and set it aside as " + entry.path().filename().string());
    if (!fs::exists(db_, ec)) {
      if (tally.reports > 0) fail(kill, "the store file is gone");
      return;
    }
    const velzora::StoreReading reading = velzora::readStore(db_);
    if (reading.verdict != "ok") return fail(kill, "integrity check says: " + reading.verdict);
    for (int palo = 0; palo < 2; ++palo)
      for (int dance = 1; dance <= 5; ++dance) checkDance(kill, palo, dance, reading.dances[palo][dance - 1]);
  }

  void fail(int kill, const std::string& what) {
    std::cout << "FAIL: kill " << kill << ": " << what << "\n";
    ++tally.failures;
  }

  Tally tally;

 private:
  void checkDance(int kill, int palo, int dance, const std::vector<std::string>& rows) {
    const std::string which = "palo " + std::to_string(palo) + " dance " + std::to_string(dance);
    const auto it = committed_.find({palo, dance});
    const long want = it == committed_.end() ? -1 : it->second;
    if (want >= 0) ++tally.checked;
    if (rows.empty()) {
      if (want >= 0) lose(kill, which + " lost save " + std::to_string(want));
      return;
    }
    const long n = velzora::wholeSave(rows, dance);
    if (n < 0) {
      fail(kill, which + " is not one whole save");
      if (want >= 0) ++tally.lost;
    } else if (n < want) {
      lose(kill, which + " holds save " + std::to_string(n) + ", older than committed save " + std::to_string(want));
    } else if (!begun_.count(n) || n % 2 != palo || n / 2 % 5 + 1 != dance) {
      fail(kill, which + " holds save " + std::to_string(n) + ", which the app never began there");
    }
  }
  void lose(int kill, const std::string& what) {
    fail(kill, what);
    ++tally.lost;
  }

  fs::path data_;
  fs::path db_;
  std::map<std::pair<int, int>, long> committed_;  // (palo, dance) -> newest save reported committed
  std::set<long> begun_;                            // every save number the app began
};

std::string flag(const std::vector<std::string>& args, const std::string& name) {
  for (const std::string& arg : args)
    if (arg.starts_with("--" + name + "=")) return arg.substr(name.size() + 3);
  return {};
}

int check(const std::string& self, const std::vector<std::string>& args) {
  const std::string kills = flag(args, "kills"), given = flag(args, "seed");
  const char* fromEnvironment = std::getenv("KILL_RESTART_SEED");
  const int killCount = kills.empty() ? 60 : std::stoi(kills);
  const std::uint64_t seed = !given.empty()                         ? std::stoull(given)
                             : fromEnvironment && *fromEnvironment ? std::stoull(fromEnvironment)
                                                                   : std::random_device{}();
  std::cout << "seed " << seed << " (replay with --seed=" << seed << " or KILL_RESTART_SEED=" << seed << ")"
            << std::endl;
  std::mt19937_64 random(seed);

  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  const char* asan = std::getenv("ASAN_OPTIONS");
  ::setenv("ASAN_OPTIONS", ((asan && *asan ? std::string(asan) + ":" : "") + "detect_leaks=0").c_str(), 1);

  const fs::path work = fs::temp_directory_path() / ("velzora-kill-restart-" + std::to_string(::getpid()));
  fs::create_directories(work / "data");
  Checker checker(work / "data");
  for (int kill = 1; kill <= killCount; ++kill) {
    // A save's commit is some ten changes; this spans the first few saves.
    const long killAt = 1 + long(random() % 120);
    const long first = long(kill) * 100000 + long(random() % 10);
    const Run run = runUntilKilled(self, first, killAt, work / "data", work / "errors");
    for (const Line& line : run.heard) checker.heard(line);
    if (!run.ended.empty()) {
      std::ifstream errors(work / "errors");
      std::stringstream said;
      said << errors.rdbuf();
      checker.fail(kill, "the app " + run.ended + " before its store change " + std::to_string(killAt) + ": " +
                             said.str());
    }
    checker.check(kill);
  }
  std::error_code ignored;
  fs::remove_all(work, ignored);

  const Tally& t = checker.tally;
  std::cout << "seed " << seed << ": " << killCount << " kills (" << t.midway << " inside a transaction), " << t.reports << " saves reported committed, " << t.checked
            << " saves checked (the newest of each dance at each kill), " << t.lost << " saves lost\n";
  if (t.checked == 0) {
    std::cout << "FAIL: no save was ever committed\n";
    return 1;
  }
  if (t.failures > 0) return 1;
  std::cout << "ok\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() >= 2 && args[0].starts_with("--save-loop=") && args[1].starts_with("--kill-at="))
    return runApp(std::stol(args[0].substr(12)), std::stol(args[1].substr(10)), {args.begin() + 2, args.end()});
  return check(fs::read_symlink("/proc/self/exe").string(), args);
}
