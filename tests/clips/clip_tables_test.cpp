/*
 * Cross-checks the clip tables: the catalogue, which ties a field name to a file and an asset, the
 * hand-over times looked up by that field, and the clip tables that findClipSource searches by id,
 * tempo and guitar. Whole-table loops guard the counts and the links between tables, while
 * hand-written rows pin the names that follow no single pattern. A row added, removed or renamed
 * in one table has to be matched in the others and in the totals here.
 */
#include "clips/clip_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "clips/clip_catalogue_table.h"
#include "clips/clip_sources.h"
#include "clips/hand_over_times.h"

namespace velzora::clips {
namespace {

// Sets drop duplicates, so comparing their sizes with the row count shows how many names are
// shared. The time bounds are the extremes of real rows: 1000 ms for the pause urlespera and just
// above the 107999 ms of urlsoca0160.
TEST(ClipTables, CatalogueHasOneFieldPerTakeAndOneFilePerRecording) {
  std::set<std::string_view> fields, files, assets;
  for (const CatalogueRow& row : kClipCatalogue) {
    fields.insert(row.field);
    files.insert(row.file);
    assets.insert(row.asset);
    EXPECT_TRUE(row.field.starts_with("url")) << row.field;
    const auto times = handOverOf(row.field);
    // A fatal check, because the times are dereferenced right after it.
    ASSERT_TRUE(times) << row.field;
    EXPECT_GE(times->streamed, 1000) << row.field;
    EXPECT_LE(times->streamed, 108000) << row.field;
  }
  EXPECT_EQ(kClipCatalogue.size(), 327u);
  EXPECT_EQ(fields.size(), 327u);
  // One fewer than the fields: urlsoca2380 and urlsoca2380no both name the file soca2380 and the
  // asset LDsoca2380.
  EXPECT_EQ(files.size(), 326u);
  EXPECT_EQ(assets.size(), 326u);
  // The one asset without the LD prefix is the pause, "espera".
  EXPECT_EQ(std::count_if(assets.begin(), assets.end(), [](std::string_view a) { return a.starts_with("LD"); }), 325);
}

TEST(ClipTables, FirstStartUpStepHoldsThePauseAndEveryAlegriasField) {
  ASSERT_EQ(kFirstStepRows, 152u);
  EXPECT_EQ(kClipCatalogue[0].field, "urlespera");
  // Starts at 1 because row 0 is the pause, whose field does not begin with "urlal". Rows 1 to 151
  // must begin with it and rows from 152 on must not, so inserting an Alegrías row also means
  // raising kFirstStepRows.
  for (std::size_t i = 1; i < kClipCatalogue.size(); ++i)
    EXPECT_EQ(kClipCatalogue[i].field.starts_with("urlal"), i < kFirstStepRows) << kClipCatalogue[i].field;
}

// The expected row for one field; ms is the streamed hand-over time and assetMs the embedded one,
// which differ in this list only for urlsogu2680.
struct RowCase {
  std::string_view field, file, asset;
  int ms, assetMs;
};

TEST(ClipTables, IrregularRowsNameTheirFilesAndAssetsExactly) {
  const RowCase cases[] = {
      {"urlespera", "espera", "espera", 1000, 1000},
      {"urlalgu00", "algu00", "LDalgu00", 78000, 78000},
      {"urlalca00130", "alca00-130", "LDalca00130", 22153, 22153},
      {"urlalca00145no", "alca00no-145", "LDalca00145no", 19862, 19862},
      {"urlalca01130", "130ca01", "LDalca01130", 60923, 60923},
      {"urlalca02160no", "160ca02no", "LDalca02160no", 49500, 49500},
      {"urlalca03145", "145ca03", "LDalca03145", 54620, 54620},
      {"urlalca03160no", "160ca03no", "LDalca03160no", 49500, 49500},
      {"urlalca04160no", "160ca04no", "LDalca04160no", 49500, 49500},
      {"urlalca10130", "alca10130", "LDalca10130", 33882, 33882},
      {"urlalesco040", "alescobilla040", "LDalescobilla040", 35920, 35920},
      {"urlalesco090", "alescobilla090", "LDalescobilla090", 15999, 15999},
      {"urlalesco190", "alescobilla190", "LDalescobilla190", 7759, 7759},
      {"urlalco05x03160", "alco05x03160", "LDalco05x03160", 9000, 9000},
      {"urlsoca0160", "soca0160", "LDsoca0160", 107999, 107999},
      {"urlsoca2380", "soca2380", "LDsoca2380", 19639, 19639},
      {"urlsoca2380no", "soca2380", "LDsoca2380", 19639, 19639},
      {"urlsogu0680", "sogu0680", "LDsogu0680", 36002, 36002},
      {"urlsogu2680", "sogu2680", "LDsogu2680", 4790, 4815},
      {"urlsoesco40pu", "soesco40pu", "LDsoesco40pu", 18000, 18000},
      {"urlsoesco80ra", "soesco80ra", "LDsoesco80ra", 8999, 8999},
      {"urlsoesco240ra", "soesco240ra", "LDsoesco240ra", 3000, 3000},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.field);
    const CatalogueRow* row = findCatalogueRow(c.field);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->file, c.file);
    EXPECT_EQ(row->asset, c.asset);
    const auto times = handOverOf(row->field);
    ASSERT_TRUE(times);
    EXPECT_EQ(times->streamed, c.ms);
    EXPECT_EQ(times->embedded, c.assetMs);
  }
  // Near misses of real fields: soca23 has a "no" field at 80 but none at 60 or 70, urlalesco040
  // needs its leading zero, and urlsoesco40pu must not have one.
  for (std::string_view missing : {"urlsoca2360no", "urlsoca2370no", "urlalesco40", "urlsoesco040pu", "urlvacio"})
    EXPECT_EQ(findCatalogueRow(missing), nullptr) << missing;
}

// Every lookup key of the clip table reaches a catalogue row holding the
// table's own time, and the table has 329 keys over 134 ids.
TEST(ClipTables, EveryTakeOfTheClipTableHasItsCatalogueRow) {
  std::set<std::string_view> ids;
  std::set<std::tuple<std::string_view, int, int>> keys;
  // A failed ASSERT inside this lambda leaves only the current clip's check; the loops below go on
  // with the next clip.
  const auto check = [&](const TempoClip& clip) {
    ids.insert(clip.id);
    for (int tempo = 1; tempo <= 3; ++tempo) {
      for (int guitar : {1, 0}) {
        SCOPED_TRACE(std::string(clip.id) + " tempo " + std::to_string(tempo) + " guitar " + std::to_string(guitar));
        const auto source = findClipSource(clip.id, tempo, guitar, true);
        ASSERT_TRUE(source && source->row);
        // Tempo runs from 1 to 3 while the ms array starts at 0, so tempo 3 reads ms[2].
        EXPECT_EQ(source->ms, clip.ms[std::size_t(tempo - 1)]);
        EXPECT_EQ(handOverOf(source->row->field)->streamed, source->ms);
        const bool guitarless = source->row->field.ends_with("no");
        // A "no" row may come only from a request without guitar, and only for a clip marked
        // guitarless. soca23 is the exception: it has such a row at tempo 3 alone, so the flag
        // cannot describe it.
        EXPECT_EQ(guitarless, guitar == 0 && (clip.guitarless || (clip.id == "soca23" && tempo == 3)));
        // Guitar is part of the key only for Cante clips, which therefore add six keys each; a
        // clip of another track folds both guitar values into 1 and adds three.
        if (clip.track == Track::Cante)
          keys.insert({clip.id, tempo, guitar});
        else
          keys.insert({clip.id, tempo, 1});
      }
    }
  };
  for (const TempoClip& clip : kAlegriasClips) check(clip);
  for (const TempoClip& clip : kSoleaClips) check(clip);
  for (const TempoFreeClip& clip : kTempoFreeClips) {
    ids.insert(clip.id);
    // Tempo 0 lies outside the 1 to 3 used above, so these keys cannot collide with those of the
    // tempo clips, and each id adds one.
    keys.insert({clip.id, 0, 0});
    const auto source = findClipSource(clip.id, 2, 0, false);
    ASSERT_TRUE(source && source->row) << clip.id;
    EXPECT_EQ(source->ms, clip.ms);
    EXPECT_EQ(handOverOf(source->row->field)->streamed, clip.ms);
  }
  EXPECT_EQ(ids.size(), 134u);
  EXPECT_EQ(keys.size(), 329u);
}

TEST(ClipTables, OnlyWholeIdsOfTheTablesAreClips) {
  // Each entry breaks exact matching in its own way: a lost or added zero, wrong case, a trailing
  // space, an id with its tempo attached, or a catalogue field such as urlalca00130 used as an id.
  for (std::string_view notAClip : {"vacio", "", "alesco40", "soesco040pu", "alca05", "algu02", "ALCA00", "alca00 ",
                                    "alca01130", "urlalca00130", "algu11x05", "alco01x02"})
    EXPECT_FALSE(findClipSource(notAClip, 1, 1, true)) << '"' << notAClip << '"';
}

TEST(ClipTables, FileAddressesTakeOneSlashAfterTheHost) {
  // The three hosts end in no slash, one and two; each must give exactly one before MP3, with a
  // path such as /base kept.
  EXPECT_EQ(clipFileUrl("http://audio.test", "145ca01no"), "http://audio.test/MP3/145ca01no.mp3");
  EXPECT_EQ(clipFileUrl("http://audio.test/", "espera"), "http://audio.test/MP3/espera.mp3");
  EXPECT_EQ(clipFileUrl("https://h.example/base//", "algu00"), "https://h.example/base/MP3/algu00.mp3");
}

}  // namespace
}  // namespace velzora::clips
