#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "asset_writer.h"
#include "catalog.h"
#include "render.h"
#include "track.h"

namespace assetgen {
namespace {

PaloRhythm alegrias() { return {12, {3, 6, 8, 10, 12}, {3, 3, 2, 2, 2}}; }

float peakOf(const std::vector<float>& s) {
  float p = 0.0f;
  for (float x : s) p = std::max(p, std::fabs(x));
  return p;
}

TEST(FrameCount, FollowsBeatsAndTempoForLoopsAndMillisecondsForClips) {
  struct Case {
    Recipe recipe;
    std::int64_t frames;
  };
  const Case cases[] = {
      {RhythmLoop{alegrias(), 12, 140, 1, Instrument::PalmasYCajon}, 12 * 18900},
      {RhythmLoop{alegrias(), 1, 120, 2, Instrument::Palmas}, 24 * 22050},
      // Rounded once over the loop: per-beat rounding would give 12 * 27278.
      {RhythmLoop{{4, {1}, {}}, 1, 97, 3, Instrument::Metronome}, 327340},
      {DanceClip{TrackKind::Guitarra, alegrias(), 78000, 50, 80, 0}, 3442005},
      {Silence{1050}, 46305},
  };
  for (const auto& c : cases) EXPECT_EQ(frameCount(c.recipe), c.frames);
}

TEST(StartupAssets, AreTheThreeTheAppOpensWith) {
  struct Expected {
    std::string name, webFile;
    std::int64_t frames;
  };
  const Expected expected[] = {
      {"AudioAlegrias11401", "", 226800}, {"LDalgu00", "algu00", 3442005}, {"espera", "espera", 46305}};
  const auto assets = allAssets();
  ASSERT_EQ(assets.size(), std::size(expected));
  for (std::size_t i = 0; i < assets.size(); ++i) {
    EXPECT_EQ(assets[i].name, expected[i].name);
    EXPECT_EQ(assets[i].webFile, expected[i].webFile);
    EXPECT_EQ(frameCount(assets[i].recipe), expected[i].frames) << assets[i].name;
  }
}

TEST(Track, LoopWrapsATailIntoItsStartAndAClipCutsIt) {
  const std::vector<float> hit{1.0f, 2.0f, 3.0f, 4.0f};
  Track loop(10, true), clip(10, false);
  loop.add(hit, 8);
  clip.add(hit, 8);
  EXPECT_EQ(loop.samples(), (std::vector<float>{3, 4, 0, 0, 0, 0, 0, 0, 1, 2}));
  EXPECT_EQ(clip.samples(), (std::vector<float>{0, 0, 0, 0, 0, 0, 0, 0, 1, 2}));
  loop.add(hit, -1, 0.5f);
  EXPECT_EQ(loop.samples()[9], 2.5f);
  EXPECT_EQ(loop.samples()[0], 4.0f);
}

TEST(Loops, EveryInstrumentOfAPaloAtOneTempoHasOneLengthAndHeadroom) {
  for (Instrument instrument : {Instrument::Metronome, Instrument::Palmas, Instrument::PalmasSordas, Instrument::Cajon,
                                Instrument::PalmasYCajon, Instrument::Nudillos}) {
    const auto pcm = renderLoop({alegrias(), 12, 140, 1, instrument}, 7);
    EXPECT_EQ(pcm.size(), 226800u) << int(instrument);
    EXPECT_GT(peakOf(pcm), 0.2f) << int(instrument);
    EXPECT_LE(peakOf(pcm), kPeak + 1e-6f) << int(instrument);
  }
}

TEST(Clips, EveryTrackKindFadesInAndEndsInASilentTail) {
  for (TrackKind kind :
       {TrackKind::Compas, TrackKind::Guitarra, TrackKind::Cante, TrackKind::CanteConGuitarra, TrackKind::Escobilla}) {
    const DanceClip clip{kind, alegrias(), 12000, 50, 120, 3};
    const auto pcm = renderClip(clip, 11);
    ASSERT_EQ(std::int64_t(pcm.size()), frameCount(clip)) << int(kind);
    EXPECT_GT(peakOf(pcm), 0.5f) << int(kind);
    EXPECT_LE(peakOf(pcm), kPeak + 1e-6f) << int(kind);
    EXPECT_EQ(pcm.front(), 0.0f) << int(kind);
    const std::vector<float> tail(pcm.end() - 2205, pcm.end());
    EXPECT_EQ(peakOf(tail), 0.0f) << int(kind);
  }
}

TEST(Clips, VariantsAreTakesOfTheirOwn) {
  // Same seed, so only the variant differs: another key, another pattern.
  const auto a = renderClip({TrackKind::Guitarra, alegrias(), 6000, 50, 120, 0}, 5);
  const auto b = renderClip({TrackKind::Guitarra, alegrias(), 6000, 50, 120, 1}, 5);
  ASSERT_EQ(a.size(), b.size());
  double ab = 0, aa = 0, bb = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    ab += double(a[i]) * b[i];
    aa += double(a[i]) * a[i];
    bb += double(b[i]) * b[i];
  }
  EXPECT_LT(std::fabs(ab) / std::sqrt(aa * bb), 0.3);
}

TEST(BuildAsset, SameRecipeAndNameGiveTheSameBytes) {
  const Asset asset{"AudioAlegrias11401", "", RhythmLoop{alegrias(), 12, 140, 1, Instrument::PalmasYCajon}};
  const auto first = buildAsset(asset);
  EXPECT_EQ(buildAsset(asset), first);
  Asset other = asset;
  other.name = "AudioAlegrias11402";
  EXPECT_NE(buildAsset(other), first);  // each asset's hands vary in their own way
}

}  // namespace
}  // namespace assetgen
