// The synthesized assets as the app will meet them: decoded by the platform,
// gapless, to exactly the length the asset tool says it made.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "clips/clip_catalogue_table.h"
#include "clips/hand_over_times.h"
#include "platform/audio_format.h"
#include "platform/decoder.h"
#include "platform/pcm_buffer.h"

namespace plat {
namespace {

// One line of the manifest. frames counts per channel, and webFile is empty for a sound that has
// no served copy.
struct ManifestEntry {
  std::string name;
  std::size_t frames = 0;
  std::string webFile;
};

// Fields are separated by tabs: name, frames, web file. A missing manifest gives an empty list,
// which the count in the first test catches, while a frame count that is no number makes stoul
// throw and fails the test.
std::vector<ManifestEntry> readManifest() {
  std::ifstream in(std::string(VELZORA_DEFAULT_ASSET_DIR) + "/manifest.tsv");
  std::vector<ManifestEntry> entries;
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    ManifestEntry e;
    std::string frames;
    std::getline(fields, e.name, '\t');
    std::getline(fields, frames, '\t');
    std::getline(fields, e.webFile, '\t');
    e.frames = std::stoul(frames);
    entries.push_back(e);
  }
  return entries;
}

// A file that cannot be opened reads as empty, so callers check for that or let the decoding fail.
std::vector<std::uint8_t> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> readAsset(const std::string& name) {
  return readFile(std::string(VELZORA_DEFAULT_ASSET_DIR) + "/" + name + ".mp3");
}

// Returns interleaved samples, so the length is frames times kChannels. A decoding error marks the
// test as failed but does not end it: the caller goes on with whatever was decoded.
std::vector<float> decoded(const std::vector<std::uint8_t>& bytes) {
  auto pcm = std::make_shared<PcmBuffer>();
  std::string error;
  EXPECT_TRUE(decodeAll(bytes, pcm, error)) << error;
  std::vector<float> out;
  pcm->appendTo(out, 0, pcm->frames());
  return out;
}

TEST(SoundAssets, DecodeToExactlyTheFramesTheyWereMadeWith) {
  const auto manifest = readManifest();
  // The start-up sounds, every loop of the compás player and the solo-compás
  // panel, the 324 dance clip takes start-up does not make, and the 18
  // karaoke stems.
  ASSERT_EQ(manifest.size(), 470u + 324u + 18u);
  for (const auto& entry : manifest) {
    const auto pcm = decoded(readAsset(entry.name));
    EXPECT_EQ(pcm.size() / kChannels, entry.frames) << entry.name;
    float peak = 0.0f;
    for (float s : pcm) peak = std::max(peak, std::fabs(s));
    // -1 dBFS as an amplitude: 10^(-1/20) is about 0.891.
    EXPECT_LT(peak, 0.891f) << entry.name << " peaks above -1 dBFS";
  }
}

std::vector<std::uint8_t> readServed(std::string_view file) {
  return readFile(std::string(VELZORA_WEBROOT_DIR) + "/MP3/" + std::string(file) + ".mp3");
}

// The first row that uses the asset, or null for a sound outside the catalogue. Several rows may
// share one asset.
const velzora::clips::CatalogueRow* catalogueRowOf(std::string_view asset) {
  for (const auto& row : velzora::clips::kClipCatalogue)
    if (row.asset == asset) return &row;
  return nullptr;
}

TEST(SoundAssets, ServedCopiesAreTheEmbeddedBytes) {
  int served = 0;
  for (const auto& entry : readManifest()) {
    if (entry.webFile.empty()) continue;
    ++served;
    const auto web = readServed(entry.webFile);
    ASSERT_FALSE(web.empty()) << entry.webFile;
    // Only a take whose two forms hand over at two times is cut twice.
    const auto* row = catalogueRowOf(entry.name);
    // A sound without a catalogue row has no times and falls to the branch that demands equal
    // bytes.
    const auto times = row ? velzora::clips::handOverOf(row->field) : std::nullopt;
    if (times && times->streamed != times->embedded) {
      EXPECT_NE(web, readAsset(entry.name)) << entry.webFile;
    } else {
      EXPECT_EQ(web, readAsset(entry.name)) << entry.webFile;
    }
  }
  // The 326 different takes of the catalogue and the 18 stems. Without this count, a manifest that
  // lost its web names would pass with nothing compared.
  EXPECT_EQ(served, 326 + 18);
}

// Divides down to frames first: 88200 stereo samples are 44100 frames, or 1000 ms.
double decodedMs(const std::vector<std::uint8_t>& bytes) {
  return double(decoded(bytes).size() / kChannels) * 1000.0 / 44100.0;
}

TEST(ClipTakes, EveryTakeLastsItsHandOverTimeAndAShortTail) {
  // The sequencer moves on 25 ms before the hand-over time; the take's tail is 50 ms.
  std::set<std::string_view> checked;
  for (const auto& row : velzora::clips::kClipCatalogue) {
    // Rows that share an asset are checked once, by the first of them.
    if (!checked.insert(row.asset).second) continue;
    const auto bytes = readAsset(std::string(row.asset));
    ASSERT_FALSE(bytes.empty()) << row.asset;
    const double embedded = decodedMs(bytes);
    const auto times = velzora::clips::handOverOf(row.field);
    ASSERT_TRUE(times) << row.field;
    // For a hand-over at 1000 ms the take has to last from 975 to 1060 ms: long enough to reach
    // the moment the sequencer moves on, and no longer than the tail plus 10 ms of slack.
    EXPECT_GE(embedded, times->embedded - 25) << row.asset;
    EXPECT_LE(embedded, times->embedded + 60) << row.asset;
    const auto web = readServed(row.file);
    // Equal bytes have equal length, so only a copy cut separately is measured against the
    // streamed time.
    if (web == bytes) continue;
    const double streamed = decodedMs(web);
    EXPECT_GE(streamed, times->streamed - 25) << row.file;
    EXPECT_LE(streamed, times->streamed + 60) << row.file;
  }
  EXPECT_EQ(checked.size(), 326u);
}

TEST(ClipTakes, TakesOfDifferentClipsWithOneLengthSoundApart) {
  const std::pair<const char*, const char*> pairs[] = {
      {"LDalca01130", "LDalca02130"},     {"LDalca11145no", "LDalca12145no"},   {"LDalgu04130", "LDalgu09130"},
      {"LDalgu11x02160", "LDalgu07160"},  {"LDalco01145", "LDalco02145"},       {"LDalco05x03130", "LDalgu11x03130"},
      {"LDsoca1160", "LDsoca1360"},       {"LDsogu2170", "LDsogu2270"},         {"LDsoco0480", "LDsoco0580"},
      {"LDsoesco120pu", "LDsoesco120ra"}, {"LDalescobilla160", "LDsoesco80pu"},
  };
  for (const auto& [first, second] : pairs) {
    const auto a = decoded(readAsset(first)), b = decoded(readAsset(second));
    const std::size_t n = std::min(a.size(), b.size());
    // Counts interleaved samples: 44100 of them are half a second of stereo. It also keeps a
    // missing or nearly empty take from passing as different.
    ASSERT_GT(n, 44100u) << first;
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < n; ++i) {
      ab += double(a[i]) * b[i];
      aa += double(a[i]) * a[i];
      bb += double(b[i]) * b[i];
    }
    // Normalised correlation: 0 for unrelated sounds, 1 for the same one. Loudness cancels out: if
    // b is a at half volume, ab is 0.5 aa and bb is 0.25 aa, giving 0.5 / 0.5 = 1. The absolute
    // value catches an inverted copy too.
    EXPECT_LT(std::fabs(ab) / std::sqrt(aa * bb), 0.3) << first << " and " << second;
  }
}

// Energy of the first 30 ms of each beat, from just before it (hands are
// never exactly on the grid). The first beat falls `lead` beats into the
// loop, where its beat clock shows it.
std::vector<double> beatEnergies(const std::vector<float>& pcm, double bpm, int beats, double lead) {
  std::vector<double> energies;
  // Integer arithmetic: 441 / 10 is 44 frames, just under a millisecond, so early is 132 frames
  // and window 1320.
  const std::size_t frames = pcm.size() / kChannels, early = 441 / 10 * 3, window = 441 / 10 * 30;
  for (int beat = 0; beat < beats; ++beat) {
    // At 140 bpm with a lead of 0.5, beat 0 falls on frame 0.5 * 44100 * 60 / 140 = 9450.
    const auto at = std::size_t(std::llround((beat + lead) * 44100.0 * 60.0 / bpm));
    double energy = 0;
    // Adding frames before taking early away keeps the unsigned value from wrapping below zero
    // when a beat falls on frame 0. The remainder then lands in the last 132 frames, which is what
    // sounds just before the beat when the loop repeats.
    for (std::size_t f = at + frames - early; f < at + frames + window; ++f) {
      // The first channel stands for the whole frame.
      const float sample = pcm[(f % frames) * kChannels];
      energy += double(sample) * sample;
    }
    energies.push_back(energy);
  }
  return energies;
}

TEST(SoundAssets, LoopsAreLoudestOnTheirPalosAccents) {
  struct Case {
    const char* name;
    double bpm;
    int beats;
    std::vector<int> accentedBeats;  // 0-based beats of the loop, from its opening count on
    // How many times the energy of the loudest plain beat the quietest accent has to exceed.
    // Energy goes with the square of amplitude, so 3.0 asks for about 1.7 times the amplitude.
    double margin;
    double lead;  // beats before the opening count
  };
  const Case cases[] = {
      // Opens on 12, so beat i is count (11 + i) % 12 + 1: 12, 3, 6, 8, 10.
      {"AudioAlegrias11401", 140, 12, {0, 3, 6, 8, 10}, 3.0, 0.5},
      {"AudioSolea10601", 60, 12, {0, 3, 6, 8, 10}, 2.0, 0.25},
      {"AudioBulerias32403", 240, 12, {0, 3, 6, 8, 10}, 3.0, 0.5},
      // Opens on pulse 2 of 2+2+3+3+2: pulses 3, 5, 8, 11 and 1.
      {"AudioSeguiriya11801", 180, 12, {1, 3, 6, 9, 11}, 3.0, 0.5},
      // Opens on the last count of two bars of four: counts 1 and 5.
      {"AudioTangos11401", 140, 8, {1, 5}, 3.0, 0.5},
      {"AudioSevillanas11601", 160, 6, {0, 3}, 3.0, 0.25},
      {"AudioMetronomo3120", 120, 12, {0, 3, 6, 9}, 2.0, 0},
  };
  for (const auto& c : cases) {
    const auto energies = beatEnergies(decoded(readAsset(c.name)), c.bpm, c.beats, c.lead);
    // Compares the extremes, not the averages, so a single weak accent or a single loud plain beat
    // fails the loop.
    double quietestAccent = 1e9, loudestPlain = 0;
    for (int beat = 0; beat < c.beats; ++beat) {
      const bool accented = std::find(c.accentedBeats.begin(), c.accentedBeats.end(), beat) != c.accentedBeats.end();
      if (accented)
        quietestAccent = std::min(quietestAccent, energies[std::size_t(beat)]);
      else
        loudestPlain = std::max(loudestPlain, energies[std::size_t(beat)]);
    }
    EXPECT_GT(quietestAccent, c.margin * loudestPlain) << c.name;
  }
}

TEST(SoundAssets, DamagedCopiesFailWithAnError) {
  const auto good = readAsset("AudioAlegrias11401");
  // A missing asset reads as empty and would fail to decode for the wrong reason, so the undamaged
  // copy is checked first.
  ASSERT_GT(good.size(), 4000u);
  auto half = good;
  half.resize(good.size() / 2);
  auto headless = good;
  // Only the first four bytes are spoilt and the rest stays intact: a decoder that quietly skipped
  // ahead to the next good frame would fail this test.
  std::fill(headless.begin(), headless.begin() + 4, std::uint8_t{0x5A});
  auto holed = good;
  // Zeroes the middle half and keeps the length, so the size gives nothing away: of 8000 bytes,
  // 2000 up to 6000.
  std::fill(holed.begin() + std::ptrdiff_t(good.size() / 4), holed.begin() + std::ptrdiff_t(good.size() * 3 / 4),
            std::uint8_t{0});
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  const Case cases[] = {{"cut in half", half}, {"header overwritten", headless}, {"middle zeroed", holed}};
  for (const auto& c : cases) {
    // A new buffer for each case, so that failed() cannot be left over from the case before.
    auto pcm = std::make_shared<PcmBuffer>();
    std::string error;
    EXPECT_FALSE(decodeAll(c.bytes, pcm, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    EXPECT_TRUE(pcm->failed()) << c.what;
  }
}

}  // namespace
}  // namespace plat
