// Every loop the player can be given is in the built asset set, at one
// length for every instrument of a palo at one tempo.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "compas/pattern_table.h"
#include "compas/solo_compas_loops.h"
#include "loopplayer/loop_speed_table.h"

namespace velzora {
namespace {

std::map<std::string, long> manifestFrames() {
  std::ifstream in(std::string(VELZORA_DEFAULT_ASSET_DIR) + "/manifest.tsv");
  std::map<std::string, long> frames;
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::string name, count;
    std::getline(fields, name, '\t');
    std::getline(fields, count, '\t');
    frames[name] = std::stol(count);
  }
  return frames;
}

bool assetFileExists(const std::string& name) {
  return std::filesystem::file_size(std::string(VELZORA_DEFAULT_ASSET_DIR) + "/" + name + ".mp3") > 0;
}

TEST(LoopAssets, EverySampleTheTableNamesIsBuilt) {
  const auto frames = manifestFrames();
  for (const auto& rung : loopSpeedSamples()) {
    ASSERT_EQ(frames.count(rung.sample), 1u) << rung.sample;
    EXPECT_TRUE(assetFileExists(rung.sample)) << rung.sample;
  }
}

TEST(LoopAssets, EveryPatternsFirstLoopAndEverySoloCompasLoopIsBuilt) {
  const auto frames = manifestFrames();
  for (const auto& row : kPatternRows) {
    const std::string name(row.firstLoop);
    ASSERT_EQ(frames.count(name), 1u) << name;
    EXPECT_TRUE(assetFileExists(name)) << name;
  }
  for (const auto& loop : SoloCompasLoops) {
    const std::string name(loop.name);
    ASSERT_EQ(frames.count(name), 1u) << name;
    EXPECT_TRUE(assetFileExists(name)) << name;
    // One or more whole twelve-count compases at the band's tempo.
    const double beats = double(frames.at(name)) * loop.tempo / 60.0 / 44100.0;
    EXPECT_NEAR(beats / 12, std::round(beats / 12), 1e-3) << name;
  }
}

TEST(LoopAssets, AllInstrumentsOfAPaloAtOneTempoHaveOneLength) {
  // A swap of instrument while the loop plays keeps the loop's length.
  const auto frames = manifestFrames();
  for (const auto& entry : loopSpeedTable()) {
    if (entry.key != LadderKey::Instrument) continue;
    std::map<int, long> lengthAt;
    for (const auto& ladder : entry.ladders) {
      if (!ladder) continue;
      for (const auto& rung : ladder->rungs) {
        const long n = frames.at(rung.sample);
        const auto [it, first] = lengthAt.emplace(rung.bpm, n);
        EXPECT_EQ(it->second, n) << rung.sample;
      }
    }
  }
}

}  // namespace
}  // namespace velzora
