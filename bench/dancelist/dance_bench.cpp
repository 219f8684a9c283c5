// Figures of the dance list, printed, not judged:
//  - hand-over timing through the mixer: for a 20-slot dance, how long after
//    its predecessor's channel passed its hand-over time minus 25 ms each
//    slot's take is heard, at 24, 30, 60 and 240 display frames per second;
//  - the beat grid through the 19 hand-overs of a 20-slot dance of the
//    build's own palmas takes: how far each take's grid, fitted to its
//    strokes in what the mixer produced, lies off the outgoing one's;
//  - the peak resident memory of the whole app while the heaviest 20-slot
//    dance (the 20 longest clips) plays, offline and online;
//  - resident memory on the home screen, and at its peak during and after
//    the long ready-made Soleá dance played offline to its end, reached by
//    taps as a user reaches it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <malloc.h>
#include <string>
#include <vector>

#include "clips/clip_tables.h"
#include "platform/headless/test_driver.h"
#include "dancelist/dance_test_app.h"

namespace {

using velzora::AppRoot;
using velzora::dance_testing::ClickDance;


double residentMb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
  return 0;
}

// The 20 longest clips at tempo level 1.
std::vector<std::string> heaviestDance() {
  std::vector<std::pair<int, std::string>> clips;
  for (const auto& c : velzora::clips::kAlegriasClips) clips.emplace_back(c.ms[0], std::string(c.id));
  for (const auto& c : velzora::clips::kSoleaClips) clips.emplace_back(c.ms[0], std::string(c.id));
  for (const auto& c : velzora::clips::kTempoFreeClips) clips.emplace_back(c.ms, std::string(c.id));
  std::sort(clips.rbegin(), clips.rend());
  std::vector<std::string> ids;
  for (std::size_t i = 0; i < 20; ++i) ids.push_back(clips[i].second);
  return ids;
}

std::vector<std::uint8_t> servedFile(const std::string& file) {
  std::ifstream in(std::string(VELZORA_WEBROOT_DIR) + "/MP3/" + file + ".mp3", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void HeaviestDanceMemory(benchmark::State& state) {
  const bool online = state.range(0) == 1;
  double peak = 0, before = 0, danceMs = 0;
  for (auto _ : state) {
    malloc_trim(0);  // what an earlier figure freed goes back to the system
    velzora::dance_testing::DanceApp t;  // the build's own clips
    AppRoot& app = t.app();
    app.clipCatalogue.tempo = 1;
    for (const auto& id : heaviestDance()) {
      t.add(id);
      const auto source = velzora::clips::findClipSource(id, 1, 1, true);
      if (online)
        t.driver.scriptStream(velzora::dance_testing::fileUrl(std::string(source->row->file)),
                              {.body = servedFile(std::string(source->row->file)), .stepMs = 2,
                               .chunkBytes = 256 * 1024});
      danceMs += source->ms;
    }
    app.shell.isOnline = online;
    before = residentMb();
    peak = before;
    t.driver.tap("botonplay");
    for (double ms = 0; ms < danceMs + 2000; ms += 1000) {
      t.driver.runMs(1000);
      peak = std::max(peak, residentMb());
    }
    if (!app.danceList.Iconoplaylistado->visible()) state.SkipWithError("the dance did not end");
  }
  state.counters["resident_peak_mb"] = peak;
  state.counters["resident_before_mb"] = before;
  // What the headless sound card keeps of its output for tests to read (two
  // minutes of float stereo) is in the figure but is not the app's.
  const double cardRecordMb = 120 * 44100 * 2 * sizeof(float) / (1024.0 * 1024.0);
  state.counters["headless_record_mb"] = cardRecordMb;
  std::printf("heaviest 20-slot dance %s (%.0f s of clips): resident peak %.1f MB (%.1f MB before the play; "
              "%.1f MB of it the headless sound card's record)\n",
              online ? "online" : "offline", danceMs / 1000, peak, before, cardRecordMb);
}
BENCHMARK(HeaviestDanceMemory)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// Twenty short Soleá clips, two plays each, so 39 hand-overs.
const std::vector<std::string> kTimingDance{"sogu21", "sogu22", "sogu27", "soco04", "soco05", "sogu26", "soco02",
                                            "soco03", "sogu11", "sogu21", "sogu22", "sogu27", "soco04", "soco05",
                                            "sogu26", "soco02", "soco03", "sogu11", "sogu21", "sogu22"};

void HandOverTiming(benchmark::State& state) {
  const double fps = double(state.range(0));
  std::vector<double> lags;
  for (auto _ : state) {
    ClickDance t(fps, nullptr, velzora::dance_testing::kAudioHost,
                 std::make_shared<velzora::dance_testing::ClickToneAssets>(6000));
    AppRoot& app = t.app();
    for (const auto& id : kTimingDance) t.add(id);
    for (int slot = 1; slot <= 20; ++slot) app.danceList.repetiraudio[std::size_t(slot)] = 2;
    const double start = t.driver.nowMs();
    t.driver.tap("botonplay");
    std::vector<int> handOver;
    for (const auto& id : kTimingDance) handOver.insert(handOver.end(), 2, t.handOverMs(id));
    double total = 0;
    for (int ms : handOver) total += ms;
    // The headless card keeps two minutes of what it played: read it in pieces.
    std::vector<velzora::dance_testing::Take> takes;
    for (double from = start; from < start + total + 2000; from += 30000) {
      t.driver.runMs(30000);
      for (const auto& take : t.takesSince(std::max(start, from - 200), kTimingDance))
        if (takes.empty() || take.atMs > takes.back().atMs + 100) takes.push_back(take);
    }
    for (std::size_t i = 0; i + 1 < takes.size() && i < handOver.size(); ++i)
      lags.push_back(takes[i + 1].atMs - (takes[i].atMs + handOver[i] - velzora::DanceList::kHandOverLeadMs));
  }
  std::sort(lags.begin(), lags.end());
  if (lags.empty()) return state.SkipWithError("no take heard");
  const double median = lags[lags.size() / 2];
  state.counters["lag_min_ms"] = lags.front();
  state.counters["lag_median_ms"] = median;
  state.counters["lag_max_ms"] = lags.back();
  state.counters["hand_overs"] = double(lags.size());
  std::printf("hand-over at %.0f fps: onset after the threshold min %.2f ms, median %.2f ms, max %.2f ms "
              "(frame %.2f ms, %zu hand-overs)\n",
              fps, lags.front(), median, lags.back(), 1000 / fps, lags.size());
}
BENCHMARK(HandOverTiming)->Arg(24)->Arg(30)->Arg(60)->Arg(240)->Iterations(1)->Unit(benchmark::kMillisecond);

// Stroke onsets in mono `x` (frames from its start): where the level of the
// sample steps (a 0.25 ms hop's largest) jumps to six times the largest of
// the 20 ms before, then the first frame of that hop at half its peak.
std::vector<double> strokeOnsets(const std::vector<float>& x) {
  constexpr std::size_t kHop = 11, kBefore = 80, kQuiet = 4, kRefractory = 160;
  std::vector<float> level(x.size() / kHop, 0.0f);
  for (std::size_t k = 0; k < level.size(); ++k)
    for (std::size_t i = std::max<std::size_t>(1, k * kHop); i < (k + 1) * kHop; ++i)
      level[k] = std::max(level[k], std::abs(x[i] - x[i - 1]));
  std::vector<double> onsets;
  std::size_t last = 0;
  for (std::size_t k = kBefore; k < level.size(); ++k) {
    if (!onsets.empty() && k - last < kRefractory) continue;
    float before = 0;
    for (std::size_t j = k - kBefore; j + kQuiet < k; ++j) before = std::max(before, level[j]);
    if (level[k] < 1e-4f || level[k] < 6 * before) continue;
    std::size_t at = k * kHop;
    while (at + 1 < (k + 1) * kHop && std::abs(x[at] - x[at - 1]) < 0.5f * level[k]) ++at;
    onsets.push_back(double(at));
    last = k;
  }
  return onsets;
}

// A take's beat grid: from its first stroke (its first count), the longest
// step (100 to 400 ms) on whose lines at least a third of its strokes (frames
// on the mixer's clock) lie within 2 ms, fitted to those strokes by least
// squares as first + k * step. Strokes off the lines are the other hand's,
// played between the counts or early by the take's feel.
struct Grid {
  double first = 0, step = 0;
};
std::optional<Grid> fitGrid(const std::vector<double>& strokes) {
  if (strokes.size() < 4) return std::nullopt;
  constexpr double kNear = 2 * 44.1;
  const double from = strokes[0];
  for (double step = 400 * 44.1; step >= 100 * 44.1; step -= 0.05 * 44.1) {
    double sk = 0, st = 0, skk = 0, skt = 0, n = 0;
    for (double t : strokes) {
      const double k = std::round((t - from) / step);
      if (std::abs(t - from - k * step) > kNear) continue;
      sk += k, st += t, skk += k * k, skt += k * t, ++n;
    }
    if (3 * n < double(strokes.size()) || n < 4) continue;
    const double fitted = (n * skt - sk * st) / (n * skk - sk * sk);
    return Grid{(st - fitted * sk) / n, fitted};
  }
  return std::nullopt;
}

// Soleá palmas takes at tempo level 3, one after another.
const std::vector<std::string> kGridDance{"soco04", "soco05", "soco02", "soco03", "soco05", "soco04", "soco03",
                                          "soco02", "soco04", "soco05", "soco02", "soco03", "soco05", "soco04",
                                          "soco03", "soco02", "soco04", "soco05", "soco02", "soco03"};

// How far each hand-over lies off the grids of the takes on either side of
// it, both fitted to the strokes of their take as the mixer played them: a
// take started a frame late, or one whose compases do not fill its
// hand-over time, shows there.
void BeatGridAcrossHandOvers(benchmark::State& state) {
  std::vector<double> errors;
  double beatMs = 0;
  for (auto _ : state) {
    velzora::dance_testing::DanceApp t;  // the build's own takes
    AppRoot& app = t.app();
    app.clipCatalogue.tempo = 3;
    double danceMs = 0;
    for (const auto& id : kGridDance) {
      t.add(id);
      danceMs += velzora::clips::findClipSource(id, 3, 1, false)->ms;
    }
    auto& mixer = t.driver.host().mixer;
    const std::uint64_t origin = mixer.clockFrames();
    const double startMs = t.driver.nowMs();
    t.driver.tap("botonplay");
    // Each take's first frame on the mixer's clock, as its channel reports it.
    std::vector<std::uint64_t> starts;
    while (t.driver.nowMs() < startMs + danceMs + 1000) {
      t.driver.runFrames(1);
      for (int k = 1; k <= 20; ++k) {
        if (!app.danceList.sonando[std::size_t(k)]) continue;
        const auto at = app.danceList.canal[std::size_t(k)]->startedAtFrame();
        if (at && std::find(starts.begin(), starts.end(), *at - origin) == starts.end()) starts.push_back(*at - origin);
      }
    }
    std::sort(starts.begin(), starts.end());
    const auto stereo = t.driver.heard(startMs, t.driver.nowMs());
    std::vector<float> mono(stereo.size() / 2);
    for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = stereo[2 * i] + stereo[2 * i + 1];
    std::vector<std::optional<Grid>> grids;
    for (std::size_t i = 0; i < starts.size(); ++i) {
      const std::size_t from = std::min<std::size_t>(starts[i], mono.size());
      const std::size_t to = i + 1 < starts.size() ? std::min<std::size_t>(starts[i + 1], mono.size()) : mono.size();
      std::vector<double> strokes = strokeOnsets(std::vector<float>(mono.begin() + std::ptrdiff_t(from),
                                                                    mono.begin() + std::ptrdiff_t(to)));
      for (double& s : strokes) s += double(from);
      grids.push_back(fitGrid(strokes));
    }
    for (std::size_t i = 0; i + 1 < grids.size(); ++i) {
      if (!grids[i] || !grids[i + 1]) continue;
      const Grid& out = *grids[i];
      // A take starts half a step before its first count, so the hand-over
      // is on the half-step lines of both grids where they run on.
      const auto offLines = [at = double(starts[i + 1])](const Grid& g) {
        const double half = g.step / 2;
        return std::abs(at - g.first - half * std::round((at - g.first) / half));
      };
      errors.push_back(std::max(offLines(out), offLines(*grids[i + 1])) / 44.1);
      beatMs = out.step / 44.1;
    }
  }
  if (errors.empty()) return state.SkipWithError("no hand-over measured");
  std::sort(errors.begin(), errors.end());
  state.counters["grid_error_median_ms"] = errors[errors.size() / 2];
  state.counters["grid_error_max_ms"] = errors.back();
  std::printf("beat grid through %zu hand-overs of a 20-slot dance of palmas takes (last grid step %.1f ms): "
              "the hand-over off the grids of the takes either side by median %.3f ms, max %.3f ms\n",
              errors.size(), beatMs, errors[errors.size() / 2], errors.back());
}
BENCHMARK(BeatGridAcrossHandOvers)->Iterations(1)->Unit(benchmark::kMillisecond);

void LongReadyMadeSoleaMemory(benchmark::State& state) {
  double home = 0, peak = 0, after = 0, danceSeconds = 0;
  for (auto _ : state) {
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);  // as the app sets it
    plat::TestDriver driver([](plat::Platform& p) { return std::make_unique<AppRoot>(p); });
    driver.start();
    driver.runFrames(80);
    driver.restart();  // a second launch shows no launch message
    // Past the headless sound card's two minutes of record, so that what it
    // keeps of its output is the same in every figure.
    driver.runMs(130000);
    home = residentMb();
    driver.tap("homemovieclip/botonsolea");
    driver.runFrames(10);
    driver.tap("botonsavelistado");
    driver.runFrames(20);
    driver.tap("MiBaile/botonbailelargo");
    driver.runFrames(10);
    auto& app = driver.appAs<AppRoot>();
    driver.tap("botonplay");
    peak = residentMb();
    const double start = driver.nowMs();
    driver.runMs(1000);
    while (!app.danceList.Iconoplaylistado->visible() && driver.nowMs() - start < 30 * 60000) {
      driver.runMs(1000);
      peak = std::max(peak, residentMb());
    }
    danceSeconds = (driver.nowMs() - start) / 1000;
    driver.runMs(10000);
    after = residentMb();
    peak = std::max(peak, after);
    if (!app.danceList.Iconoplaylistado->visible()) state.SkipWithError("the dance did not end");
  }
  state.counters["home_mb"] = home;
  state.counters["peak_above_home_mb"] = peak - home;
  state.counters["after_above_home_mb"] = after - home;
  std::printf("long ready-made Soleá dance (%.0f s): resident %.1f MB on the home screen, peak %.1f MB (+%.1f), "
              "%.1f MB 10 s after its end (+%.1f)\n",
              danceSeconds, home, peak, peak - home, after, after - home);
}
BENCHMARK(LongReadyMadeSoleaMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
