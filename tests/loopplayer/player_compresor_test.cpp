/*
 * Follows the player's compresor as it fills sound blocks from a loop at a given speed. The loops
 * are numbered, so each sample in a block tells which source frame it came from. A request reads
 * from comienzo, extracts up to the block size times the speed, copies frames by the whole part of
 * the position, and leaves comienzo where the next request goes on. The wrap goes by _numSamples1,
 * which is held apart from the sample itself, so the swap tests can make the two disagree. Fixed
 * examples, a frame-by-frame model and a buffer check cover the same method.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "player_fakes.h"

namespace velzora {
namespace {

using player_test::NumberedLoop;
using player_test::sourceFrames;

// One block request: what was extracted, how many frames it holds, the read
// position it starts from (frame k is at that position moved on k times by
// s), and where it leaves the position.
struct Block {
  int extracted;
  // This differs from extracted: below speed 1 frames repeat, above it some are skipped, and the
  // last extracted frame is left out.
  int held;
  double from;
  double after;
};

struct Case {
  const char* name;
  int loopFrames;
  double speed;
  // The blocks are consecutive requests on one player, so each after value is also the next
  // block's from value.
  std::vector<Block> blocks;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Compresor : public ::testing::TestWithParam<Case> {};

TEST_P(Compresor, FillsEachBlockFromTheIntegerPartOfTheReadPosition) {
  const Case& c = GetParam();
  auto driver = player_test::makeDriver();
  driver->start();
  AppRoot& app = driver->appAs<AppRoot>();
  auto loop = std::make_shared<NumberedLoop>(c.loopFrames);
  app.loopPlayer._mp3 = loop;
  app.loopPlayer.BYTES_PER_CALLBACK = 64;
  app.loopPlayer._playbackSpeed = c.speed;
  // The wrap length is set by hand because these tests call compresor directly, without the start
  // that would take it from the sample.
  app.loopPlayer._numSamples1 = c.loopFrames;
  app.loopPlayer.comienzo = 0;

  for (std::size_t b = 0; b < c.blocks.size(); ++b) {
    SCOPED_TRACE(testing::Message() << "block " << b + 1);
    const Block& want = c.blocks[b];
    EXPECT_NEAR(app.loopPlayer.comienzo, want.from, 1e-9);
    // The position is summed step by step instead of computed as k times the speed, so that it
    // gathers rounding in the way the rule describes.
    double position = app.loopPlayer.comienzo;  // moves on by s from frame to frame
    std::vector<float> block;
    app.loopPlayer.compresor(block);
    EXPECT_EQ(loop->lastExtracted, want.extracted);
    const std::vector<int> frames = sourceFrames(block);
    // A wrong count has to stop the test here, since the loop below indexes frames up to
    // want.held.
    ASSERT_EQ(frames.size(), static_cast<std::size_t>(want.held));
    for (int k = 0; k < want.held; ++k, position += c.speed)
      EXPECT_EQ(frames[static_cast<std::size_t>(k)], static_cast<int>(std::floor(position))) << "frame " << k;
    EXPECT_NEAR(app.loopPlayer.comienzo, want.after, 1e-9);
  }
}

// In the first block at speed 0.5, 64 * 0.5 gives 32 extracted frames, of which 0 to 30 are each
// copied twice, making 62. The pass at 31 copies nothing but still moves on by 0.5, which leaves
// 31.5.
INSTANTIATE_TEST_SUITE_P(
    Examples, Compresor,
    ::testing::Values(
        // Frames 63 and 99 are never played; the third block equals the first.
        Case{"Loop100AtSpeed1", 100, 1, {{64, 63, 0, 64}, {36, 35, 64, 0}, {64, 63, 0, 64}}},
        // Every frame twice; the fourth block ends short of the end, the fifth
        // holds nothing and wraps.
        Case{"Loop100AtHalfSpeed",
             100,
             0.5,
             {{32, 62, 0, 31.5}, {32, 61, 31.5, 62.5}, {32, 61, 62.5, 93.5}, {7, 11, 93.5, 99.5}, {1, 0, 99.5, 0},
              {32, 62, 0, 31.5}}},
        Case{"Loop200AtSpeed2", 200, 2, {{128, 64, 0, 130}, {70, 35, 130, 0}, {128, 64, 0, 130}}},
        // The fraction carries across the wrap.
        Case{"Loop100AtSpeed09",
             100,
             0.9,
             {{57, 63, 0, 57.6}, {43, 46, 57.6, 99.9}, {1, 0, 99.9, 0.8}, {57, 62, 0.8, 57.5}}}),
    [](const auto& param) { return std::string(param.param.name); });

// The block handler one frame at a time, as a model: the frames it holds
// and where it leaves the position.
struct ModelBlock {
  std::vector<int> frames;
  double after;
};

// n1 is the wrap length and is passed apart from loopFrames, the real length of the sample. s is
// the speed.
ModelBlock modelBlock(int loopFrames, int blockFrames, double s, double n1, double comienzo) {
  ModelBlock b{{}, comienzo};
  const double start = std::floor(comienzo);
  // The clamp gives 0 when the position lies past the end of the sample, for example 50 - 70 =
  // -20, and otherwise cuts the request to what is left.
  const auto extracted = static_cast<std::int64_t>(std::clamp(
      static_cast<double>(loopFrames) - start, 0.0, std::floor(blockFrames * s)));
  // With nothing to read, the position goes back to 0 so that the next request starts the loop
  // over instead of asking past the end again.
  if (extracted == 0) {
    if (b.after < n1) b.after = 0;
    return b;
  }
  for (bool copying = true; copying;) {
    const auto i = static_cast<std::int64_t>(b.after - start);
    // For whole i the first test means i <= extracted - 2, so the last extracted frame is never
    // copied: of 64 frames, 0 to 62 are held. With one frame extracted nothing is copied. The
    // second test lets at most blockFrames + 1 frames in.
    copying = 8 * i < 8 * extracted - 10 && static_cast<int>(b.frames.size()) <= blockFrames;
    if (copying) b.frames.push_back(static_cast<int>(start) + static_cast<int>(i));
    // This also runs on the pass that copies nothing. At speed 1 a block from 0 holds 63 frames,
    // yet the position ends at 64.
    b.after += s;
    // Subtracting the length, not setting 0, keeps the fraction: 99.9 + 0.9 - 100 leaves 0.8. The
    // block ends at the wrap even when it is not full.
    if (b.after >= n1) {
      b.after -= n1;
      break;
    }
  }
  return b;
}

TEST(CompresorBulk, EveryBlockIsBitForBitTheOneFrameAtATimeResult) {
  auto driver = player_test::makeDriver();
  driver->start();
  AppRoot& app = driver->appAs<AppRoot>();
  struct Run {
    int loopFrames;
    int blockFrames;
    double speed;
    double from;
  };
  // The runs mix whole and fractional starts, speeds with no exact binary value, and loops near
  // the block size. Loop 101 with blocks of 100 leaves one frame for the second request, which
  // therefore holds nothing and only wraps.
  for (const Run& r : {Run{441000, 8192, 0.69, 0}, Run{441000, 8192, 1.5, 0}, Run{441000, 8192, 1, 0},
                       Run{441000, 8192, 1, 0.25}, Run{300007, 4096, 1.07, 12.5}, Run{100000, 2048, 0.8125, 3},
                       Run{70001, 8192, 2, 0}, Run{50000, 1500, 0.1 + 0.2, 7.75}, Run{500, 64, 0.9, 0},
                       Run{1000, 100, 1, 0}, Run{101, 100, 1, 0}, Run{99, 100, 1, 5}, Run{2, 100, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << "loop " << r.loopFrames << " at " << r.speed << " from " << r.from);
    app.loopPlayer._mp3 = std::make_shared<NumberedLoop>(r.loopFrames);
    app.loopPlayer.BYTES_PER_CALLBACK = r.blockFrames;
    app.loopPlayer._playbackSpeed = r.speed;
    app.loopPlayer._numSamples1 = r.loopFrames;
    app.loopPlayer.comienzo = r.from;
    // Enough blocks to wrap at least once.
    const int blocks = static_cast<int>(r.loopFrames / (r.blockFrames * r.speed)) + 3;
    for (int b = 0; b < blocks; ++b) {
      // The model has to run first, because compresor moves comienzo on. Taking the player's own
      // position for each block ties a failure to the block that caused it.
      const ModelBlock want = modelBlock(r.loopFrames, r.blockFrames, r.speed, r.loopFrames, app.loopPlayer.comienzo);
      std::vector<float> block;
      app.loopPlayer.compresor(block);
      ASSERT_EQ(sourceFrames(block), want.frames) << "block " << b;
      // Exact equality on doubles is intended: the position must come from the same additions in
      // the same order, as a tiny difference could later pick another frame.
      ASSERT_EQ(app.loopPlayer.comienzo, want.after) << "block " << b;
    }
  }
}

TEST(CompresorSwap, ReadsANewSampleAtTheOldPositionWithTheOldLengthAndSpeed) {
  auto driver = player_test::makeDriver();
  driver->start();
  AppRoot& app = driver->appAs<AppRoot>();
  app.loopPlayer._mp3 = std::make_shared<NumberedLoop>(100);
  app.loopPlayer.BYTES_PER_CALLBACK = 64;
  app.loopPlayer._playbackSpeed = 1;
  app.loopPlayer._numSamples1 = 100;
  app.loopPlayer.comienzo = 0;
  std::vector<float> block;
  app.loopPlayer.compresor(block);

  // Only the sample changes; comienzo stays at 64 and _numSamples1 at 100.
  app.loopPlayer._mp3 = std::make_shared<NumberedLoop>(300);
  block.clear();
  app.loopPlayer.compresor(block);
  const std::vector<int> frames = sourceFrames(block);
  // The longer sample delivers all 64 frames asked for, so the copy limit is no longer what ends
  // the block. It runs from 64 through 99 and stops when the position reaches 100, one frame more
  // than the 35 the old sample would give.
  ASSERT_EQ(frames.size(), 36u) << "still wraps at the old length of 100";
  EXPECT_EQ(frames.front(), 64);
  EXPECT_EQ(frames.back(), 99);
  EXPECT_DOUBLE_EQ(app.loopPlayer.comienzo, 0);
}

TEST(CompresorSwap, AShorterSampleSwappedInStartsOverInsteadOfFallingSilent) {
  auto driver = player_test::makeDriver();
  driver->start();
  AppRoot& app = driver->appAs<AppRoot>();
  app.loopPlayer._mp3 = std::make_shared<NumberedLoop>(50);
  app.loopPlayer.BYTES_PER_CALLBACK = 64;
  app.loopPlayer._playbackSpeed = 1;
  app.loopPlayer._numSamples1 = 100;  // taken from a longer loop at the start
  app.loopPlayer.comienzo = 70;

  std::vector<float> block;
  app.loopPlayer.compresor(block);
  EXPECT_TRUE(block.empty());
  EXPECT_DOUBLE_EQ(app.loopPlayer.comienzo, 0);

  app.loopPlayer.compresor(block);
  const std::vector<int> frames = sourceFrames(block);
  // All 50 frames are extracted this time and the last is left out, which gives 0 to 48.
  ASSERT_EQ(frames.size(), 49u);
  EXPECT_EQ(frames.front(), 0);
  EXPECT_EQ(frames.back(), 48);
}

TEST(CompresorScratch, KeepsItsBuffersAcrossRequests) {
  // Below speed 1 the frames go through the scratch; from speed 1 on they
  // are gathered in the block itself.
  for (const double speed : {0.69, 1.5}) {
    SCOPED_TRACE(testing::Message() << "speed " << speed);
    auto driver = player_test::makeDriver();
    driver->start();
    AppRoot& app = driver->appAs<AppRoot>();
    app.loopPlayer._mp3 = std::make_shared<NumberedLoop>(100000);
    app.loopPlayer.BYTES_PER_CALLBACK = 8192;
    app.loopPlayer._playbackSpeed = speed;
    app.loopPlayer._numSamples1 = 100000;
    app.loopPlayer.comienzo = 0;
    // The vector lives outside the request loop because clear() keeps its capacity; a fresh vector
    // for each request would have to allocate again.
    std::vector<float> block;
    app.loopPlayer.compresor(block);
    // The addresses are taken after the first request, which may allocate. The six requests stay
    // short of the loop's end even at speed 1.5, about 73,700 of 100,000 frames, so no block is
    // cut short by a wrap.
    const float* scratch = app.loopPlayer.loadedSamples.data();
    const float* made = block.data();
    for (int request = 0; request < 5; ++request) {
      block.clear();
      app.loopPlayer.compresor(block);
      EXPECT_EQ(app.loopPlayer.loadedSamples.data(), scratch);
      EXPECT_EQ(block.data(), made);
    }
  }
}

}  // namespace
}  // namespace velzora
