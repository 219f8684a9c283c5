// The synthesized assets as the app will meet them: decoded by the platform,
// gapless, to exactly the length the asset tool says it made.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/audio_format.h"
#include "platform/decoder.h"
#include "platform/pcm_buffer.h"

namespace plat {
namespace {

struct ManifestEntry {
  std::string name;
  std::size_t frames = 0;
  std::string webFile;
};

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

std::vector<std::uint8_t> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> readAsset(const std::string& name) {
  return readFile(std::string(VELZORA_DEFAULT_ASSET_DIR) + "/" + name + ".mp3");
}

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
  // The start-up sounds and every loop of the compás player and the solo-compás panel.
  ASSERT_EQ(manifest.size(), 470u);
  for (const auto& entry : manifest) {
    const auto pcm = decoded(readAsset(entry.name));
    EXPECT_EQ(pcm.size() / kChannels, entry.frames) << entry.name;
    float peak = 0.0f;
    for (float s : pcm) peak = std::max(peak, std::fabs(s));
    EXPECT_LT(peak, 0.891f) << entry.name << " peaks above -1 dBFS";
  }
}

TEST(SoundAssets, ServedCopiesAreTheEmbeddedBytes) {
  int served = 0;
  for (const auto& entry : readManifest()) {
    if (entry.webFile.empty()) continue;
    ++served;
    const auto web = readFile(std::string(VELZORA_WEBROOT_DIR) + "/MP3/" + entry.webFile + ".mp3");
    ASSERT_FALSE(web.empty()) << entry.webFile;
    EXPECT_EQ(web, readAsset(entry.name)) << entry.webFile;
  }
  EXPECT_EQ(served, 2);
}

// Energy of the first 30 ms of each beat, from just before it (hands are
// never exactly on the grid).
std::vector<double> beatEnergies(const std::vector<float>& pcm, double bpm, int beats) {
  std::vector<double> energies;
  const std::size_t frames = pcm.size() / kChannels, early = 441 / 10 * 3, window = 441 / 10 * 30;
  for (int beat = 0; beat < beats; ++beat) {
    const auto at = std::size_t(std::llround(beat * 44100.0 * 60.0 / bpm));
    double energy = 0;
    for (std::size_t f = at + frames - early; f < at + frames + window; ++f) {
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
    double margin;
  };
  const Case cases[] = {
      // Opens on 12, so beat i is count (11 + i) % 12 + 1: 12, 3, 6, 8, 10.
      {"AudioAlegrias11401", 140, 12, {0, 3, 6, 8, 10}, 3.0},
      {"AudioSolea10601", 60, 12, {0, 3, 6, 8, 10}, 2.0},
      {"AudioBulerias32403", 240, 12, {0, 3, 6, 8, 10}, 3.0},
      // Opens on pulse 2 of 2+2+3+3+2: pulses 3, 5, 8, 11 and 1.
      {"AudioSeguiriya11801", 180, 12, {1, 3, 6, 9, 11}, 3.0},
      // Opens on the last count of two bars of four: counts 1 and 5.
      {"AudioTangos11401", 140, 8, {1, 5}, 3.0},
      {"AudioSevillanas11601", 160, 6, {0, 3}, 3.0},
      {"AudioMetronomo3120", 120, 12, {0, 3, 6, 9}, 2.0},
  };
  for (const auto& c : cases) {
    const auto energies = beatEnergies(decoded(readAsset(c.name)), c.bpm, c.beats);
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
  ASSERT_GT(good.size(), 4000u);
  auto half = good;
  half.resize(good.size() / 2);
  auto headless = good;
  std::fill(headless.begin(), headless.begin() + 4, std::uint8_t{0x5A});
  auto holed = good;
  std::fill(holed.begin() + std::ptrdiff_t(good.size() / 4), holed.begin() + std::ptrdiff_t(good.size() * 3 / 4),
            std::uint8_t{0});
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  const Case cases[] = {{"cut in half", half}, {"header overwritten", headless}, {"middle zeroed", holed}};
  for (const auto& c : cases) {
    auto pcm = std::make_shared<PcmBuffer>();
    std::string error;
    EXPECT_FALSE(decodeAll(c.bytes, pcm, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    EXPECT_TRUE(pcm->failed()) << c.what;
  }
}

}  // namespace
}  // namespace plat
