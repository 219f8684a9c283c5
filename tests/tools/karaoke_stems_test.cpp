// The karaoke stems as heard: one length and one time line for the three of
// a song, past the song's end; the cante sings on its syllables' beats and
// breathes after them, the palmas mark the compás, the guitarra sounds on
// the beat, and no stem drowns the others.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "catalog.h"
#include "karaoke/karaoke_sheet.h"
#include "karaoke_stem.h"

namespace assetgen {
namespace {

namespace karaoke = velzora::karaoke;

double rmsOver(const std::vector<float>& s, std::int64_t from, std::int64_t to) {
  double sum = 0;
  for (std::int64_t i = from; i < to; ++i) sum += double(s[std::size_t(i)]) * s[std::size_t(i)];
  return std::sqrt(sum / double(to - from));
}

double rms(const std::vector<float>& s) { return rmsOver(s, 0, std::int64_t(s.size())); }

TEST(KaraokeStems, EightteenNamedForTheirSongsEmbeddedAndServed) {
  const std::vector<Asset> stems = karaokeAssets();
  ASSERT_EQ(stems.size(), 18u);
  EXPECT_EQ(stems.front().name, "LDalka01pa");
  EXPECT_EQ(stems.front().webFile, "alka01pa");
  EXPECT_EQ(stems.back().name, "LDsoka02gu");
  for (const Asset& a : stems) {
    const auto& stem = std::get<KaraokeStem>(a.recipe);
    const double ms = double(frameCount(a.recipe)) / 44.1;
    EXPECT_GT(ms, stem.book->endBeat * stem.book->beatMs + stem.book->beatMs) << a.name << " runs past its end";
    EXPECT_LT(ms, (stem.book->endBeat + 4) * stem.book->beatMs) << a.name;
  }
}

TEST(KaraokeStems, ASongsThreeStemsKeepItsBeatsAndBalance) {
  const karaoke::Songbook& book = karaoke::kSoleaBook;
  std::vector<std::vector<float>> stems;
  for (karaoke::Stem s : karaoke::kStems) stems.push_back(renderKaraokeStem({&book, 2, s}, 7));
  ASSERT_EQ(stems[0].size(), stems[1].size());
  ASSERT_EQ(stems[1].size(), stems[2].size());
  const auto& [palmas, cante, guitarra] = std::tie(stems[0], stems[1], stems[2]);
  std::printf("rms palmas %.3f cante %.3f guitarra %.3f\n", rms(palmas), rms(cante), rms(guitarra));
  EXPECT_GT(rms(palmas), 0.2 * rms(cante));
  EXPECT_GT(rms(guitarra), 0.3 * rms(cante));
  EXPECT_LT(rms(guitarra), 2 * rms(cante));

  const auto beat = [&](int compas, int b) { return karaokeBeatFrame(book, karaoke::beatIndex(compas, b)); };
  for (int compas = 1; compas <= int(book.chart.size()); ++compas) {
    SCOPED_TRACE(compas);
    // The cante sings through beats 1..10 and is all but silent on the breath.
    const double sung = rmsOver(cante, beat(compas, 2), beat(compas, 9));
    const double breath = rmsOver(cante, beat(compas, 11) + 4000, beat(compas, 12));
    EXPECT_GT(sung, 8 * breath);
    // Palmas and guitarra strike on the beat: more in its first 60 ms than in the 60 ms before it.
    for (int b : {3, 6, 8, 10, 12}) {
      const std::int64_t at = beat(compas, b), w = 2646;
      EXPECT_GT(rmsOver(palmas, at, at + w), 2 * rmsOver(palmas, at - w, at)) << "palmas on beat " << b;
      EXPECT_GT(rmsOver(guitarra, at, at + w), 1.2 * rmsOver(guitarra, at - w, at)) << "guitarra on beat " << b;
    }
  }
  // After the song's end nothing new begins.
  EXPECT_LT(rmsOver(cante, karaokeBeatFrame(book, book.endBeat), std::int64_t(cante.size())), 0.01);
}

}  // namespace
}  // namespace assetgen
