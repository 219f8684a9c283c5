// A restless user for a long while: the whole app headless, driven by a
// seeded random user (taps on whatever is shown, drags, the back key, so
// palos, modes, players, panels and menus all come and go), with the
// resident memory printed each simulated minute.
//
//   soak [--minutes=N] [--seed=S] [--check]
//
// It prints how much memory grew after the first five minutes. Memory is two
// figures: the decoded sound the app holds (the decoded-sound cache and what
// its sounds keep), which comes and goes with what the user reaches and is
// let go of when a restart empties the cache, and the rest of the resident
// memory, which should stay where it settled. With --check (and at least 40
// minutes) it fails unless the rest levels off: its usual (median) level of
// the last twenty minutes is less than 5 % over that of the twenty before. A
// leak of decoded sound shows as its figure passing its limit instead: never
// 64 MiB (what the app holds by design at its most, the cache's 8 MiB, a
// karaoke song's three stems and a dance's clips, stays under half of it),
// and the whole never 150 MiB.

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "platform/allocator_thresholds.h"
#include "platform/headless/test_driver.h"
#include "platform/pcm_buffer.h"
#include "root/app_root.h"

namespace {

constexpr double kMinuteMs = 60000;
constexpr int kSettledMinute = 5;
constexpr int kWindowMinutes = 20;
constexpr double kMaxGrowth = 0.05;
constexpr double kMaxResidentMiB = 150;
constexpr double kMaxDecodedSoundMiB = 64;

double residentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double decodedSoundMiB() { return double(plat::PcmBuffer::bytesHeld()) / (1024.0 * 1024.0); }

bool shown(const plat::DisplayObject& object) {
  for (const plat::DisplayObject* o = &object; o; o = o->parent())
    if (!o->visible() || o->isMask()) return false;
  return true;
}

// What a finger could land on: shown, taking touches, on the stage.
void touchable(const plat::DisplayObject& object, std::vector<plat::Point>& into) {
  if (!shown(object)) return;
  if (object.mouseEnabled()) {
    const plat::Rect r = object.globalContentRect();
    const plat::Point centre{r.x + r.width / 2, r.y + r.height / 2};
    if (!r.empty() && centre.x >= 0 && centre.x < plat::kStageWidth && centre.y >= 0 && centre.y < plat::kStageHeight)
      into.push_back(centre);
  }
  if (const auto* container = dynamic_cast<const plat::Container*>(&object))
    for (std::size_t i = 0; i < container->numChildren(); ++i) touchable(*container->childAt(i), into);
}

// How many tenths of a second of [fromMs, toMs) had something sounding.
int soundingTenthsIn(const plat::TestDriver& driver, double fromMs, double toMs) {
  int tenths = 0;
  for (double at = fromMs; at + 100 <= toMs; at += 100) {
    const auto heard = driver.heard(at, at + 100);
    const bool sounding = std::any_of(heard.begin(), heard.end(), [](float v) { return std::abs(v) > 0.01f; });
    tenths += sounding;
  }
  return tenths;
}

class RandomUser {
 public:
  RandomUser(plat::TestDriver& driver, unsigned seed) : driver_(driver), random_(seed) {}

  int actions = 0, restarts = 0;

  void act() {
    ++actions;
    const int roll = pick(0, 99);
    if (roll < 25) return tapAFavourite();
    if (roll < 60) return tapSomething();
    if (roll < 72) return drag();
    if (roll < 80) return pressBack();
    if (roll < 88) return doubleTapSomething();
    driver_.runMs(pick(2000, 20000));  // listens a while
  }

 private:
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  std::vector<plat::Point> targets() {
    std::vector<plat::Point> points;
    touchable(driver_.platform().stage.root(), points);
    return points;
  }

  void tapSomething() {
    const auto points = targets();
    if (points.empty()) return driver_.runMs(500);
    const auto p = points[std::size_t(pick(0, int(points.size()) - 1))];
    driver_.tapAt(p);
    driver_.runMs(pick(100, 3000));
  }

  // What users press most: the entries, play and stop, the menus.
  void tapAFavourite() {
    static const char* const favourites[] = {
        "homemovieclip/botonvelzora", "homemovieclip/botonsolea", "homemovieclip/botonalegrias",
        "movieplay", "moviestop", "botonplay", "BotonPalo", "botonmenu", "botonmenu2", "BotonSoloCompas",
        "BotonKaraoke", "botonsavelistado"};
    const char* name = favourites[std::size_t(pick(0, int(std::size(favourites)) - 1))];
    const plat::DisplayObject* object = driver_.find(name);
    if (!object || !shown(*object)) return tapSomething();
    driver_.tap(name);
    driver_.runMs(pick(500, 8000));
  }

  void doubleTapSomething() {
    const auto points = targets();
    if (points.empty()) return driver_.runMs(500);
    driver_.doubleTapAt(points[std::size_t(pick(0, int(points.size()) - 1))]);
    driver_.runMs(pick(100, 2000));
  }

  void drag() {
    plat::Point at{double(pick(0, 639)), double(pick(0, 1135))};
    driver_.pressAt(at);
    for (int step = 0; step < 6; ++step) {
      at.x = std::clamp(at.x + pick(-60, 60), 0.0, 639.0);
      at.y = std::clamp(at.y + pick(-150, 150), 0.0, 1135.0);
      driver_.moveTo(at);
      driver_.runMs(33);
    }
    driver_.releaseAt(at);
    driver_.runMs(pick(100, 1500));
  }

  void pressBack() {
    // Leaving the app: the user starts it again.
    if (driver_.back()) {
      ++restarts;
      driver_.restart();
    }
    driver_.runMs(pick(200, 2000));
  }

  plat::TestDriver& driver_;
  std::mt19937 random_;
};

}  // namespace

int main(int argc, char** argv) {
  plat::fixAllocatorThresholds();  // as the app's own main does
  int minutes = 60;
  unsigned seed = 1;
  bool check = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.starts_with("--minutes="))
      minutes = std::atoi(arg.c_str() + 10);
    else if (arg.starts_with("--seed="))
      seed = unsigned(std::strtoul(arg.c_str() + 7, nullptr, 10));
    else if (arg == "--check")
      check = true;
    else {
      std::cerr << "usage: soak [--minutes=N] [--seed=S] [--check]\n";
      return 2;
    }
  }

  plat::Settings settings;
  settings.assetDir = VELZORA_DEFAULT_ASSET_DIR;
  plat::TestDriver driver([](plat::Platform& p) { return std::make_unique<velzora::AppRoot>(p); }, settings);
  // The soak reads back only what its user's last act made heard; the fake
  // sound card's longer memory would weigh in the figures as the app's.
  driver.keptAudioSeconds = 25;
  // The app's own reports of what the user did wrong are not the soak's output.
  std::ofstream nowhere("/dev/null");
  std::streambuf* const terminal = std::cerr.rdbuf(nowhere.rdbuf());
  driver.start();
  RandomUser user(driver, seed);

  std::vector<double> residents, decoded;
  std::printf("soak: seed %u, %d simulated minutes\n", seed, minutes);
  // A restart starts the app's clock again, so time is summed act by act.
  double elapsedMs = 0;
  int soundingTenths = 0;
  for (int minute = 1; minute <= minutes; ++minute) {
    soundingTenths = 0;
    while (elapsedMs < minute * kMinuteMs) {
      const double before = driver.nowMs();
      user.act();
      const double from = driver.nowMs() >= before ? before : 0;
      elapsedMs += driver.nowMs() - from;
      soundingTenths += soundingTenthsIn(driver, from, driver.nowMs());
    }
    residents.push_back(residentMiB());
    decoded.push_back(decodedSoundMiB());
    std::printf("minute %3d: resident %.1f MiB, decoded sound %.1f MiB (%d actions, %d restarts, sound %d %% of the minute)\n",
                minute, residents.back(), decoded.back(), user.actions, user.restarts,
                std::min(100, soundingTenths * 100 / 600));
    std::fflush(stdout);
  }
  std::cerr.rdbuf(terminal);

  const std::size_t end = residents.size();
  const auto highestOf = [](const std::vector<double>& figures, std::size_t from, std::size_t to) {
    return *std::max_element(figures.begin() + std::ptrdiff_t(from), figures.begin() + std::ptrdiff_t(to));
  };
  if (end <= std::size_t(kSettledMinute)) return 0;
  const double settled = residents[kSettledMinute - 1];
  const double highest = highestOf(residents, kSettledMinute, end);
  const double highestDecoded = highestOf(decoded, 0, end);
  std::printf("after minute %d: grew %.1f %%, highest %.1f MiB (at most %.0f MiB), decoded sound at most %.1f MiB "
              "(at most %.0f MiB)\n",
              kSettledMinute, (highest / settled - 1) * 100, highest, kMaxResidentMiB, highestDecoded,
              kMaxDecodedSoundMiB);
  if (end < std::size_t(2 * kWindowMinutes)) return 0;
  std::vector<double> rest(end);
  for (std::size_t i = 0; i < end; ++i) rest[i] = residents[i] - decoded[i];
  const auto medianOf = [&](std::size_t from, std::size_t to) {
    std::vector<double> window(rest.begin() + std::ptrdiff_t(from), rest.begin() + std::ptrdiff_t(to));
    std::nth_element(window.begin(), window.begin() + std::ptrdiff_t(window.size() / 2), window.end());
    return window[window.size() / 2];
  };
  const double earlier = medianOf(end - 2 * kWindowMinutes, end - kWindowMinutes);
  const double later = medianOf(end - kWindowMinutes, end);
  const double growth = later / earlier - 1;
  std::printf("the rest, last %d minutes against the %d before: %.1f MiB against %.1f MiB, grew %.1f %% (at most %.0f %%)\n",
              kWindowMinutes, kWindowMinutes, later, earlier, growth * 100, kMaxGrowth * 100);
  const bool levelled = growth < kMaxGrowth && highestOf(residents, 0, end) < kMaxResidentMiB &&
                        highestDecoded < kMaxDecodedSoundMiB;
  if (check && !levelled) {
    std::printf("FAIL: memory did not level off\n");
    return 1;
  }
  return 0;
}
