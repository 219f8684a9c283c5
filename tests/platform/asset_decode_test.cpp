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
  ASSERT_EQ(manifest.size(), 3u);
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

TEST(SoundAssets, AlegriasLoopIsLoudestOnItsAccents) {
  const auto pcm = decoded(readAsset("AudioAlegrias11401"));
  ASSERT_EQ(pcm.size() / kChannels, 226800u);
  // The loop opens on count 12, so beat i is count (11 + i) % 12 + 1.
  const std::size_t beatFrames = 18900, window = 80 * 441 / 10;
  double quietestAccent = 1e9, loudestPlain = 0;
  for (std::size_t beat = 0; beat < 12; ++beat) {
    double energy = 0;
    for (std::size_t f = beat * beatFrames; f < beat * beatFrames + window; ++f)
      energy += double(pcm[f * kChannels]) * pcm[f * kChannels];
    const int count = int((11 + beat) % 12) + 1;
    const bool accented = count == 3 || count == 6 || count == 8 || count == 10 || count == 12;
    if (accented)
      quietestAccent = std::min(quietestAccent, energy);
    else
      loudestPlain = std::max(loudestPlain, energy);
  }
  EXPECT_GT(quietestAccent, 3.0 * loudestPlain);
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
