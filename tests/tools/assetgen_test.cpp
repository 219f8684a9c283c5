/*
 * Checks the generator's asset list and the sound made from it. Some tests read only the recipes
 * that allAssets() returns, comparing names, web files, tempos and computed frame counts without
 * rendering a sample; others render a loop, a clip or a whole asset and measure its samples or
 * bytes. Assets are looked up through assetNamed and loopNamed, which return references into the
 * caller's vector, so the tests hold that vector in a local while they use them. The tests share
 * helpers but no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include "asset_writer.h"
#include "catalog.h"
#include "clips/clip_catalogue_table.h"
#include "clips/hand_over_times.h"
#include "loop_styles.h"
#include "loudness.h"
#include "render.h"
#include "root/startup_assets.h"
#include "track.h"

namespace assetgen {
namespace {

// The third list holds the lengths of the groups that the accents close: 3, 3, 2, 2, 2 add up to
// 3, 6, 8, 10, 12, the last being the number of beats. A change to one list needs the same change
// in the others.
PaloRhythm alegrias() { return {12, {3, 6, 8, 10, 12}, {3, 3, 2, 2, 2}}; }

// The largest distance from zero on either side, so a negative swing counts as much as a positive
// one; 0 for no samples.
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
  // At 44100 frames a second a beat lasts 2646000 / bpm frames: 18900 at 140, 22050 at 120. The
  // second loop has two compases of 12, hence 24 beats. For the clip the music and its tail are
  // added before converting: (78000 + 50) * 44.1 = 3442005.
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

TEST(StartupAssets, OpenTheCatalogue) {
  struct Expected {
    std::string name, webFile;
    std::int64_t frames;
  };
  const Expected expected[] = {
      {"AudioAlegrias11401", "", 226800}, {"LDalgu00", "algu00", 3442005}, {"espera", "espera", 46305}};
  const auto assets = allAssets();
  // Stops the test here if the list is too short, since the loop below indexes it without a check.
  ASSERT_GT(assets.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(assets[i].name, expected[i].name);
    EXPECT_EQ(assets[i].webFile, expected[i].webFile);
    EXPECT_EQ(frameCount(assets[i].recipe), expected[i].frames) << assets[i].name;
  }
}

// The result points into the vector passed in, so that must be a named variable that outlives it,
// not the temporary from allAssets(). An unknown name throws with the name in its text, which
// fails the test there instead of giving a null to check.
const Asset& assetNamed(const std::vector<Asset>& assets, std::string_view name) {
  const auto found = std::find_if(assets.begin(), assets.end(), [&](const Asset& a) { return a.name == name; });
  if (found == assets.end()) throw std::invalid_argument("no asset " + std::string(name));
  return *found;
}

// An asset of that name with another kind of recipe makes std::get throw, so a loop test cannot
// pass on a clip.
const RhythmLoop& loopNamed(const std::vector<Asset>& assets, const std::string& name) {
  return std::get<RhythmLoop>(assetNamed(assets, name).recipe);
}

TEST(LoopAssets, AreTheTableSamplesThePatternsFirstLoopsAndTheSoloCompasLoops) {
  const auto assets = allAssets();
  // 403 table samples, 22 first loops outside any ladder, 43 solo-compás loops.
  const auto loops = std::count_if(assets.begin(), assets.end(),
                                   [](const Asset& a) { return std::holds_alternative<RhythmLoop>(a.recipe); });
  EXPECT_EQ(loops, 403 + 22 + 43);
  std::set<std::string> names;
  // insert() reports false for a name already in the set, so two assets sharing a name fail here
  // even when their recipes differ.
  for (const auto& a : assets) EXPECT_TRUE(names.insert(a.name).second) << a.name;
}

TEST(LoopAssets, CarryTheirPalosCompasInstrumentAndTempo) {
  struct Case {
    std::string name;
    Instrument instrument;
    double bpm;
    int beats, openingCount, compases;
    std::vector<int> accents;
  };
  // Beats and compases multiply to the loop's length: AudioSevillanas12001 has 3 beats and 2
  // compases, six beats in all, where most other rows have one compás of 12 or 8. Tempos are whole
  // numbers, which a double holds exactly, so they can be compared with EXPECT_EQ.
  const Case cases[] = {
      {"AudioSolea10601", Instrument::Palmas, 60, 12, 12, 1, {3, 6, 8, 10, 12}},
      {"AudioSolea10903", Instrument::PalmasSordas, 90, 12, 12, 1, {3, 6, 8, 10, 12}},
      {"AudioAlegrias11002", Instrument::Palmas, 100, 12, 12, 1, {3, 6, 8, 10, 12}},
      {"AudioJaleos12404", Instrument::Nudillos, 240, 12, 12, 1, {3, 6, 8, 10, 12}},
      {"AudioSeguiriya11203", Instrument::Cajon, 120, 12, 2, 1, {1, 3, 5, 8, 11}},
      {"AudioTientos10904", Instrument::Nudillos, 90, 8, 8, 1, {1, 5}},
      {"AudioTanguillos11401", Instrument::PalmasYCajon, 140, 8, 8, 1, {1, 3, 5, 7}},
      {"AudioSevillanas12001", Instrument::PalmasYCajon, 200, 3, 1, 2, {1}},
      {"Audiobuleriasen120200", Instrument::PalmasYCajon, 200, 12, 12, 1, {3, 6, 8, 10, 12}},
      {"AudioSeguiriya3257", Instrument::PalmasYCajon, 257, 12, 2, 1, {1, 3, 5, 8, 11}},
      {"AudioSolea70", Instrument::PalmasYCajon, 70, 12, 12, 1, {3, 6, 8, 10, 12}},
      {"AudioTientos4094", Instrument::PalmasYCajon, 94, 8, 8, 1, {1, 5}},
      {"AudioMetronomo1060", Instrument::Metronome, 60, 12, 1, 1, {}},
      {"AudioMetronomo3150", Instrument::Metronome, 150, 12, 1, 1, {1, 4, 7, 10}},
      {"AudioMetronomo4260", Instrument::Metronome, 260, 12, 1, 1, {1, 5, 9}},
      {"Alsc120", Instrument::GuitarYPalmas, 120, 12, 12, 1, {3, 6, 8, 10, 12}},
      {"Sosc240", Instrument::GuitarYPalmas, 240, 12, 12, 1, {3, 6, 8, 10, 12}},
      {"PalmasBulerias240", Instrument::Palmas, 240, 12, 12, 1, {3, 6, 8, 10, 12}},
  };
  const auto assets = allAssets();
  for (const auto& c : cases) {
    const RhythmLoop& loop = loopNamed(assets, c.name);
    EXPECT_EQ(loop.instrument, c.instrument) << c.name;
    EXPECT_EQ(loop.bpm, c.bpm) << c.name;
    EXPECT_EQ(loop.rhythm.beats, c.beats) << c.name;
    EXPECT_EQ(loop.openingCount, c.openingCount) << c.name;
    EXPECT_EQ(loop.compases, c.compases) << c.name;
    EXPECT_EQ(loop.rhythm.accents, c.accents) << c.name;
  }
}

TEST(LoopAssets, StrikeEachCountOnTheFirstTickOfItsClockFace) {
  struct Case {
    std::string name;
    std::int64_t count0, count1;  // frames of the first two counts
  };
  // The large numbers are whole loop lengths in frames, divided by the clock's ticks.
  // AudioAlegrias11401 lasts 12 * 18900 = 226800, so tick 1 of 24 falls at 9450, half a beat in,
  // and tick 3 at 28350, one beat later. AudioTientos10701 lasts 8 * 37800 = 302400, and its tick
  // 2 of 16 is one whole beat in.
  const Case cases[] = {
      // Soleá: 48 ticks, a count every four from tick 1.
      {"AudioSolea10801", 396900 / 48, 396900 * 5 / 48},
      // Alegrías: 24 ticks, a count every two from tick 1; half a beat in.
      {"AudioAlegrias11401", 226800 / 24, 226800 * 3 / 24},
      // Tientos pairs its ticks from tick 0.
      {"AudioTientos10701", 0, 302400 * 2 / 16},
      {"AudioTangos11401", 151200 / 16, 151200 * 3 / 16},
      {"AudioSeguiriya11801", 176400 / 24, 176400 * 3 / 24},
      // Sevillanas: two bars of three over 24 ticks, a count every four.
      {"AudioSevillanas11601", 99225 / 24, 99225 * 5 / 24},
      // No clock follows the metronome.
      {"AudioMetronomo1160", 0, 16538},
      // The solo-compás loops open as the player's of their palo.
      {"Alsc120", 264600 / 24, 264600 * 3 / 24},
  };
  const auto assets = allAssets();
  for (const auto& c : cases) {
    const RhythmLoop& loop = loopNamed(assets, c.name);
    // The table's integer divisions drop fractions, as in 396900 / 48 = 8268.75 giving 8268, so
    // one frame of difference is allowed.
    EXPECT_NEAR(double(countFrame(loop, 0)), double(c.count0), 1) << c.name;
    EXPECT_NEAR(double(countFrame(loop, 1)), double(c.count1), 1) << c.name;
  }
}

TEST(LoopAssets, EveryInstrumentOfAPaloAtOneTempoHasOneLength) {
  const auto assets = allAssets();
  // Each row is one palo at one tempo, and its first name sets the length the rest must match to
  // the frame. The bulerías row mixes two spellings of names, both at 200 bpm.
  const char* families[][4] = {
      {"AudioAlegrias11201", "AudioAlegrias11202", "AudioAlegrias11203", "AudioAlegrias11204"},
      {"AudioSolea10801", "AudioSolea10803", "AudioSolea10804", "AudioSolea10804"},
      {"Audiobuleriasen120200", "AudioBulerias12002", "AudioBulerias12003", "AudioBulerias12004"},
      {"AudioTientos10801", "AudioTientos10802", "AudioTientos10803", "AudioTientos10804"},
  };
  for (const auto& family : families)
    for (const char* name : family)
      EXPECT_EQ(frameCount(loopNamed(assets, name)), frameCount(loopNamed(assets, family[0]))) << name;
}

// A millisecond is 44.1 frames. Rounding to nearest matters because 44.1 has no exact binary form,
// and cutting off the fraction could lose a frame where the product should be whole.
std::int64_t framesOfMs(int ms) { return std::llround(ms * 44.1); }

TEST(ClipAssets, EveryCatalogueRowHasItsTakeWithItsFileAndLengths) {
  const auto assets = allAssets();
  std::set<std::string_view> takes;
  for (const auto& row : velzora::clips::kClipCatalogue) {
    const Asset& asset = assetNamed(assets, row.asset);
    takes.insert(row.asset);
    EXPECT_EQ(asset.webFile, row.file) << row.field;
    const auto times = velzora::clips::handOverOf(row.field);
    // The hand-over times are optional; without them there is no length to compare, so the test
    // ends here rather than reading an empty value.
    ASSERT_TRUE(times) << row.field;
    // Its hand-over time, then the silent tail every clip file ends with.
    EXPECT_EQ(frameCount(asset.recipe), framesOfMs(times->embedded + root::kClipTailMs)) << row.field;
    // A take needs a second recipe only when its streamed file hands over at another time than the
    // embedded one. With equal times, served must stay empty, so a needless copy fails just as a
    // missing one does.
    if (times->streamed == times->embedded) {
      EXPECT_FALSE(asset.served) << row.field;
    } else {
      ASSERT_TRUE(asset.served) << row.field;
      EXPECT_EQ(frameCount(*asset.served), framesOfMs(times->streamed + root::kClipTailMs)) << row.field;
    }
  }
  // urlsoca2380no requests the take with guitar again.
  EXPECT_EQ(takes.size(), 326u);
  // The start-up set, the loops, the takes but LDalgu00 and espera, which
  // start-up makes, and the karaoke's 18 stems.
  EXPECT_EQ(assets.size(), 470u + 324u + 18u);
}

TEST(ClipAssets, PlayAtTheirClipsTempoAsTheirTrack) {
  struct Case {
    const char* name;
    TrackKind track;
    double bpm;
  };
  // The tempo is listed because the digits ending a name do not always give it: LDalca12130 plays
  // at 170 and LDalgu11x04160 at 240.
  const Case cases[] = {
      {"LDalca01145", TrackKind::CanteConGuitarra, 145},
      {"LDalca01145no", TrackKind::Cante, 145},
      {"LDalca12130", TrackKind::CanteConGuitarra, 170},
      {"LDalca10160no", TrackKind::Cante, 240},
      {"LDalgu04x02130", TrackKind::Guitarra, 130},
      {"LDalgu11x04160", TrackKind::Guitarra, 240},
      {"LDalgu05145", TrackKind::Guitarra, 145},
      {"LDalco05x02145", TrackKind::Compas, 200},
      {"LDalco03160", TrackKind::Compas, 160},
      {"LDsoca2370", TrackKind::CanteConGuitarra, 70},
      {"LDsoca0160no", TrackKind::Cante, 60},
      {"LDsogu2680", TrackKind::Guitarra, 80},
      {"LDsoco0560", TrackKind::Compas, 60},
      {"LDalescobilla190", TrackKind::Escobilla, 190},
      {"LDsoesco80ra", TrackKind::Escobilla, 80},
      {"LDsoesco240pu", TrackKind::Escobilla, 240},
  };
  const auto assets = allAssets();
  for (const auto& c : cases) {
    const auto& clip = std::get<DanceClip>(assetNamed(assets, c.name).recipe);
    EXPECT_EQ(clip.track, c.track) << c.name;
    // An endBpm above zero marks a take that speeds up. Its starting tempo must be the level's
    // exactly, while a steady take's may be moved a little to fit whole compases.
    if (clip.endBpm > 0) {
      // A subida starts at the level's tempo and rises from it.
      EXPECT_EQ(clip.bpm, c.bpm) << c.name;
      EXPECT_GT(clip.endBpm, 1.1 * c.bpm) << c.name;
    } else {
      // The tempo nearest the level's at which whole compases fill the time
      // up to where the next take starts.
      const double filled = clip.lengthMs - velzora::clips::kHandOverLeadMs;
      const double compases = filled * clip.bpm / 60000.0 / 12;
      // With 10000 ms to fill at 145 bpm there would be 10000 * 145 / 60000 / 12 = 2.01 compases;
      // that rounds to 2, which needs 144 bpm. The floor of 1 keeps a very short take from
      // rounding to no compás at all.
      EXPECT_NEAR(compases, std::max(1.0, std::round(filled * c.bpm / 60000.0 / 12)), 1e-9) << c.name;
    }
    EXPECT_EQ(clip.rhythm.accents, (std::vector<int>{3, 6, 8, 10, 12})) << c.name;
  }
}

// Started 25 ms before the hand-over time, on the first sample past it, the
// next take's first count falls where the outgoing take's next compás would
// begin: the beat grid runs on through the hand-over.
TEST(ClipAssets, TheNextTakeStartsOnTheBeatTheOutgoingOneWouldStrikeNext) {
  const auto assets = allAssets();
  for (const auto& row : velzora::clips::kClipCatalogue) {
    const auto* clip = std::get_if<DanceClip>(&assetNamed(assets, row.asset).recipe);
    const auto times = velzora::clips::handOverOf(row.field);
    // Rows without a dance clip or without times have nothing to compare, and a rhythm of no beats
    // would divide by zero below.
    if (!clip || !times || clip->rhythm.beats <= 0 || clip->endBpm > 0) continue;  // a subida gathers pace
    const double filled = times->embedded - velzora::clips::kHandOverLeadMs;
    const auto compases = long(std::llround(filled * clip->bpm / 60000.0 / clip->rhythm.beats));
    const std::int64_t nextCompas = beatFrame(clip->bpm, compases * clip->rhythm.beats);
    // The floor plus one gives the first sample strictly after the filled time. With 10000 ms
    // filled at 144 bpm, the next compás falls on frame 24 * 18375 = 441000 and the next take on
    // 441001, which is why a difference of one frame passes.
    const auto nextTake = std::int64_t(std::floor(filled * 44.1)) + 1;
    EXPECT_LE(std::llabs(nextCompas - nextTake), 1) << row.field;
  }
}

TEST(ClipAssets, EveryTakeIsARecipeOfItsOwn) {
  // Takes of one clip differ in tempo or guitar; clips differ in key and pattern.
  std::set<std::tuple<TrackKind, int, double, int>> seen;
  for (const auto& a : allAssets()) {
    if (const auto* clip = std::get_if<DanceClip>(&a.recipe)) {
      EXPECT_TRUE(seen.emplace(clip->track, clip->lengthMs, clip->bpm, clip->variant).second) << a.name;
    }
  }
  // One fewer than the 326 takes of the catalogue, since espera is plain silence and not a dance
  // clip.
  EXPECT_EQ(seen.size(), 325u);
}

TEST(BuildAsset, ServesTheEmbeddedBytesUnlessTheCopyHasACutOfItsOwn) {
  const auto assets = allAssets();
  const Asset& plain = assetNamed(assets, "LDsogu2670");
  EXPECT_EQ(buildServedCopy(plain), buildAsset(plain));
  const Asset& cut = assetNamed(assets, "LDsogu2680");
  EXPECT_LT(buildServedCopy(cut).size(), buildAsset(cut).size());
}

TEST(Loops, SixEightPalosPlayThreePulsesToTheCount) {
  // Zapateado's palmas: the pulse between the counts comes at thirds.
  const LoopStyle style = loopStyleForCode(11);
  const RhythmLoop loop{style.rhythm, style.openingCount, 120, 1, Instrument::Palmas, style.clock, style.feel};
  const auto pcm = renderLoop(loop, 3);
  // The spacing is taken from the loop's own counts rather than from 120 bpm, so the probes below
  // follow wherever its clock puts them.
  const std::int64_t at = countFrame(loop, 1), beat = countFrame(loop, 2) - at;
  // Sums the squares of 800 frames, about 18 ms, beginning 200 before the given frame so a stroke
  // slightly early is still caught. Both probes have the same width, so their sums compare
  // directly. With a beat of 22050 frames they start from 14700 and 11025 after the count, too far
  // apart to overlap. Indexing does not wrap, so the window must lie inside the loop.
  auto energyAround = [&](std::int64_t from) {
    double e = 0;
    for (std::int64_t f = from - 200; f < from + 600; ++f) e += double(pcm[std::size_t(f)]) * pcm[std::size_t(f)];
    return e;
  };
  const double third = energyAround(at + 2 * beat / 3), half = energyAround(at + beat / 2);
  EXPECT_GT(third, 10 * half);
}

TEST(Track, LoopWrapsATailIntoItsStartAndAClipCutsIt) {
  const std::vector<float> hit{1.0f, 2.0f, 3.0f, 4.0f};
  Track loop(10, true), clip(10, false);
  loop.add(hit, 8);
  clip.add(hit, 8);
  EXPECT_EQ(loop.samples(), (std::vector<float>{3, 4, 0, 0, 0, 0, 0, 0, 1, 2}));
  EXPECT_EQ(clip.samples(), (std::vector<float>{0, 0, 0, 0, 0, 0, 0, 0, 1, 2}));
  // A negative start wraps to the end of a loop, and the sound is scaled and added to what is
  // there. Sample 9 becomes 2 + 0.5 * 1 = 2.5, and sample 0 becomes 3 + 0.5 * 2 = 4.
  loop.add(hit, -1, 0.5f);
  EXPECT_EQ(loop.samples()[9], 2.5f);
  EXPECT_EQ(loop.samples()[0], 4.0f);
}

TEST(Loops, EveryInstrumentOfAPaloAtOneTempoHasOneLengthOneLoudnessAndHeadroom) {
  for (Instrument instrument : {Instrument::Metronome, Instrument::Palmas, Instrument::PalmasSordas, Instrument::Cajon,
                                Instrument::PalmasYCajon, Instrument::Nudillos}) {
    const auto pcm = renderLoop({alegrias(), 12, 140, 1, instrument}, 7);
    EXPECT_EQ(pcm.size(), 226800u) << int(instrument);
    EXPECT_LE(peakOf(pcm), kLevelCeiling + 1e-6f) << int(instrument);
    // Muted palmas and knuckles each have a target of their own; the other instruments in this
    // list share the common loop level.
    const Level& level = instrument == Instrument::PalmasSordas ? kSordasLevel
                         : instrument == Instrument::Nudillos   ? kNudillosLevel
                                                                : kLoopLevel;
    EXPECT_NEAR(integratedLoudness(pcm, true), level.lufs, 0.5) << int(instrument);
  }
}

TEST(Clips, EveryTrackKindHasOneLoudnessFadesInAndEndsInASilentTail) {
  for (TrackKind kind :
       {TrackKind::Compas, TrackKind::Guitarra, TrackKind::Cante, TrackKind::CanteConGuitarra, TrackKind::Escobilla}) {
    const DanceClip clip{kind, alegrias(), 12000, 50, 120, 3};
    const auto pcm = renderClip(clip, 11);
    // Must hold before the tail is cut out below, as that steps back 2205 samples from the end.
    ASSERT_EQ(std::int64_t(pcm.size()), frameCount(clip)) << int(kind);
    EXPECT_LE(peakOf(pcm), kLevelCeiling + 1e-6f) << int(kind);
    // Taking 44 frames per millisecond instead of 44.1 stops 1200 frames short of the music's end,
    // so the silent tail cannot weigh on the loudness. The tail checked further down is the clip's
    // 50 ms, 50 * 44.1 = 2205 frames.
    const std::vector<float> music(pcm.begin(), pcm.begin() + 12000 * 44);
    EXPECT_NEAR(integratedLoudness(music), kClipLevel.lufs, 1.0) << int(kind);
    EXPECT_EQ(pcm.front(), 0.0f) << int(kind);
    const std::vector<float> tail(pcm.end() - 2205, pcm.end());
    EXPECT_EQ(peakOf(tail), 0.0f) << int(kind);
  }
}

TEST(Clips, VariantsAreTakesOfTheirOwn) {
  // Same seed, so only the variant differs: another pattern.
  const auto a = renderClip({TrackKind::Guitarra, alegrias(), 6000, 50, 120, 0}, 5);
  const auto b = renderClip({TrackKind::Guitarra, alegrias(), 6000, 50, 120, 1}, 5);
  ASSERT_EQ(a.size(), b.size());
  double ab = 0, aa = 0, bb = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    ab += double(a[i]) * b[i];
    aa += double(a[i]) * a[i];
    bb += double(b[i]) * b[i];
  }
  // This is the cosine between the two signals: 1 for the same wave at any volume, near 0 for
  // unrelated ones. Dividing by both energies removes level differences, and fabs makes an
  // inverted copy count as the same. Two silent renders would give NaN, which fails the
  // comparison.
  EXPECT_LT(std::fabs(ab) / std::sqrt(aa * bb), 0.3);
}

TEST(BuildAsset, SameRecipeAndNameGiveTheSameBytes) {
  const Asset asset{"AudioAlegrias11401", "", RhythmLoop{alegrias(), 12, 140, 1, Instrument::PalmasYCajon}, {}};
  const auto first = buildAsset(asset);
  EXPECT_EQ(buildAsset(asset), first);
  // Only the name changes, so the name itself feeds the rendering: renaming an asset changes its
  // sound.
  Asset other = asset;
  other.name = "AudioAlegrias11402";
  EXPECT_NE(buildAsset(other), first);  // each asset's hands vary in their own way
}

}  // namespace
}  // namespace assetgen
