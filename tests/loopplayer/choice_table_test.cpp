// The loop table as data: its shape, its ladders and the names it gives.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "loopplayer/loop_speed_table.h"

namespace velzora {
namespace {

// The instrument digit a ladder's names end with: none for patterns and the
// metronome, none for the Bulerías al 12 pattern's own loops, and Soleá's
// palmas on 1.
std::string digitOf(const LoopSpeedEntry& e, std::size_t ladder) {
  // The ladder argument counts from 0 while the digits count from 1, so ladder 3 gives "4". An
  // empty string means the name ends right after the tempo.
  if (e.key != LadderKey::Instrument || (e.palo == 2 && ladder == 0)) return "";
  // For code 0, ladder 1 gives "1" where the general rule would give "2"; ladders 2 and 3 go back
  // to the rule with "3" and "4".
  if (e.palo == 0) return ladder == 1 ? "1" : std::to_string(ladder + 1);
  return std::to_string(ladder + 1);
}

// Pads with a single zero, so 60 becomes "060" and 110 stays "110"; that is enough for tempos from
// 10 to 999.
std::string threeDigits(int bpm) { return std::string(bpm < 100 ? "0" : "") + std::to_string(bpm); }

// The kinds add up to the whole table: 17 single codes, 14 instrument codes and the one accent
// code make 32. An entry added to the table therefore has to be entered here too, under its kind.
TEST(LoopSpeedTable, HasThe32EntriesOfTheirKinds) {
  const auto& table = loopSpeedTable();
  ASSERT_EQ(table.size(), 32u);
  std::set<int> codes, patterns;
  for (const auto& e : table) {
    // insert reports false in second when the code is already in the set, so a duplicate code
    // fails here.
    EXPECT_TRUE(codes.insert(e.palo).second) << e.palo;
    if (e.key == LadderKey::Single) patterns.insert(e.palo);
  }
  EXPECT_EQ(patterns, (std::set<int>{111, 12, 13, 31, 32, 44, 53, 61, 71, 81, 91, 92, 211, 212, 231, 234, 235}));
  for (int base : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 21, 23})
    EXPECT_EQ(loopSpeedEntry(base)->key, LadderKey::Instrument) << base;
  EXPECT_EQ(loopSpeedEntry(20)->key, LadderKey::Accent);
  for (int none : {14, 15, 16, 33, 34, 41, 42, 43, 51, 52, 62, 63, 82, 83, 93, 94, 95, 100, 102, 213, 233, 236, 1000})
    EXPECT_EQ(loopSpeedEntry(none), nullptr) << none;
  // Soleá alone lacks a ladder: palmas y cajón.
  for (const auto& e : table)
    for (std::size_t l = 0; l < (e.key == LadderKey::Single ? 1u : 4u); ++l)
      EXPECT_EQ(e.ladders[l].has_value(), !(e.palo == 0 && l == 0)) << e.palo << " ladder " << l;
}

TEST(LoopSpeedTable, LaddersClimbWithABoundaryBetweenEachTwoRungs) {
  for (const auto& e : loopSpeedTable()) {
    for (std::size_t l = 0; l < e.ladders.size(); ++l) {
      const auto& ladder = e.ladders[l];
      if (!ladder) continue;
      // This has to hold before the next line, because size() - 1 on an empty vector wraps round
      // to a huge unsigned number.
      ASSERT_FALSE(ladder->rungs.empty()) << e.palo;
      ASSERT_EQ(ladder->boundaries.size(), ladder->rungs.size() - 1) << e.palo;
      for (std::size_t i = 0; i < ladder->rungs.size(); ++i) {
        // Only the tail of the name is compared. AudioAlegrias11401, on ladder 0 of code 1, has to
        // end with "140" for the tempo and then "1" for the digit.
        EXPECT_TRUE(ladder->rungs[i].sample.ends_with(threeDigits(ladder->rungs[i].bpm) + digitOf(e, l)))
            << ladder->rungs[i].sample;
        if (i == 0) continue;
        // Boundary i - 1 lies strictly between rungs i - 1 and i. Both checks together also force
        // the tempos to climb, with no two rungs equal.
        EXPECT_LT(ladder->rungs[i - 1].bpm, ladder->boundaries[i - 1]) << ladder->rungs[i].sample;
        EXPECT_LT(ladder->boundaries[i - 1], ladder->rungs[i].bpm) << ladder->rungs[i].sample;
      }
    }
  }
}

TEST(LoopSpeedTable, KeepsTheBoundariesThatAreNoMidpoints) {
  struct Case {
    int palo;
    std::vector<double> boundaries;
  };
  // Code 53 has rungs 240, 257 and 280, whose midpoints would be 248.5 and 268.5, yet its
  // boundaries are 249 and 270. Working the boundaries out from the rungs would lose such values.
  const Case cases[] = {{13, {140}}, {32, {142}}, {53, {249, 270}}, {234, {225}}, {235, {240}}, {61, {65, 75, 90}}};
  for (const auto& c : cases) EXPECT_EQ(loopSpeedEntry(c.palo)->ladders[0]->boundaries, c.boundaries) << c.palo;
  EXPECT_EQ(loopSpeedEntry(6)->ladders[1]->boundaries, (std::vector<double>{65, 75, 90}));
  EXPECT_EQ(loopSpeedEntry(6)->ladders[3]->boundaries, (std::vector<double>{65, 75, 85, 95}));
}

TEST(LoopSpeedTable, Names403DistinctSamples) {
  const auto samples = loopSpeedSamples();
  EXPECT_EQ(samples.size(), 403u);
  // The set drops repeats, so an equal count of 403 shows that no two ladders share a sample name.
  std::set<std::string> names;
  for (const auto& s : samples) names.insert(s.sample);
  EXPECT_EQ(names.size(), 403u);
  for (const char* name : {"AudioSolea10601", "AudioSolea11004", "AudioAlegrias11401", "AudioTientos10904",
                           "AudioBulerias32601", "Audiobuleriasen120260", "AudioMetronomo4260", "AudioSevillanas180",
                           "Audiobuleriasen121250", "AudioBuleriasJerez6250", "AudioTangos1200"})
    EXPECT_EQ(names.count(name), 1u) << name;
  for (const char* absent : {"AudioSolea10602", "AudioTientos10901", "AudioBulerias11401x", "AudioAlegrias3140"})
    EXPECT_EQ(names.count(absent), 0u) << absent;
}

TEST(LoopSpeedTable, RungForTakesTheFasterRungOnABoundaryAndTheEndsBeyond) {
  const LoopLadder& ladder = *loopSpeedEntry(53)->ladders[0];  // 240, 257, 280; 249, 270
  // 269.99 has passed 249 but not 270 and so stays on 257, while exactly 270 already belongs to
  // 280. Below the first boundary and above the last there is no further limit, so 0 and 999 still
  // get a rung.
  const std::pair<double, int> cases[] = {{0, 240}, {248.9, 240}, {249, 257}, {269.99, 257}, {270, 280}, {999, 280}};
  for (const auto& [bpm, rung] : cases) EXPECT_EQ(rungFor(ladder, bpm).bpm, rung) << bpm;
}

}  // namespace
}  // namespace velzora
