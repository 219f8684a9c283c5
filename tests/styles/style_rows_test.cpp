// The style lists' data against what the lists must hold: their counts and
// keys, the irregular file names, the exact titles, and that every preview
// file and embedded twin is a take of the clip catalogue at the middle tempo.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "clips/clip_catalogue_table.h"
#include "clips/clip_sources.h"
#include "styles/style_list_table.h"

namespace velzora::styles {
namespace {

// Finds a list by its instance name. An unknown name throws, which fails the calling test at once
// instead of handing back a wrong list; the reference points into kStyleLists, so callers may keep
// it.
const StyleListSpec& specOf(std::string_view instance) {
  for (const StyleListSpec& spec : kStyleLists)
    if (spec.instance == instance) return spec;
  throw std::out_of_range(std::string(instance));
}

TEST(StyleRows, EachListHoldsItsRowsKeysAndValues) {
  struct Expected {
    std::string_view instance;
    // Left empty for the Baile lists, whose keys simply run from 1 and are checked by count and
    // position instead.
    std::vector<int> keys;  // in screen order
    int palo;
    TrackTab track;
    double miniX, lowerClamp;
    int drag;
  };
  // The lower clamp goes with the number of rows: AlegriasCante has eight, 60 units apart, so at
  // -40 its last row's top stands at 420 - 40 = 380. A list that gains or loses rows needs its
  // clamp looked at too. The drag numbers differ from list to list, since each picks that list's
  // own flag.
  const Expected lists[] = {
      {"AlegriasCante", {0, 1, 2, 3, 4, 10, 11, 12}, 1, TrackTab::Cante, 350, -40, 5},
      {"AlegriasGuitarra", {1, 3, 4, 9, 5, 2, 6, 7, 11, 10}, 1, TrackTab::Guitarra, 360, -160, 6},
      {"AlegriasCompas", {0, 1, 2, 3, 4, 5, 6}, 1, TrackTab::Compas, 350, 40, 8},
      {"AlegriasBaile", {}, 1, TrackTab::Baile, 350, -800, 7},
      {"SoleaCante", {0, 1, 2, 10, 11, 12, 13, 14, 21, 22, 23}, 0, TrackTab::Cante, 350, -240, 9},
      {"SoleaGuitarra", {1, 2, 25, 3, 4, 5, 6, 7, 11, 26, 12, 13, 14, 21, 22, 27, 23, 24}, 0, TrackTab::Guitarra, 360,
       -640, 10},
      {"SoleaBaile", {}, 0, TrackTab::Baile, 350, -2060, 11},
      {"SoleaCompas", {1, 2, 3, 4, 5, 6}, 0, TrackTab::Compas, 350, 40, 12},
  };
  std::size_t rows = 0;
  for (const Expected& e : lists) {
    SCOPED_TRACE(e.instance);
    const StyleListSpec& spec = specOf(e.instance);
    EXPECT_EQ(number(spec.palo), e.palo);
    EXPECT_EQ(spec.track, e.track);
    EXPECT_EQ(spec.miniX, e.miniX);
    EXPECT_EQ(spec.lowerClamp, e.lowerClamp);
    EXPECT_EQ(spec.drag, e.drag);
    std::vector<int> keys;
    for (const StyleRow& row : spec.rows) keys.push_back(row.key);
    if (e.track == TrackTab::Baile) {
      // The size has to be right before the keys are compared one by one; 42 rows for palo 0 and
      // 21 for palo 1.
      ASSERT_EQ(keys.size(), e.palo == 0 ? 42u : 21u);
      for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(keys[i], int(i) + 1);
    } else {
      EXPECT_EQ(keys, e.keys);
    }
    rows += spec.rows.size();
  }
  // 46 rows for Alegrías and 77 for Soleá. The walk through every preview in the style list tests
  // counts on the same total.
  EXPECT_EQ(rows, 123u);
  // The lists stand in the order of their masks, Mascara1 to Mascara8.
  EXPECT_EQ(kStyleLists[0].instance, "AlegriasCante");
  // Compas is third among the Alegrías lists but last among the Soleá ones, so a list's place
  // cannot be worked out from its track.
  EXPECT_EQ(kStyleLists[2].instance, "AlegriasCompas");
  EXPECT_EQ(kStyleLists[7].instance, "SoleaCompas");
}

TEST(StyleRows, TheIrregularNamesStandAsTheHostServesThem) {
  struct Row {
    std::string_view list;
    int key;
    std::string_view clipId, title, file, embedded;
  };
  // These rows show why file names are stored and not built from the clip id. The tempo may follow
  // a hyphen, come first as in "145ca01", or be absent; the Alegrías escobillas shorten the id but
  // not the file, and "espera" has no LD prefix on its embedded name.
  const Row rows[] = {
      {"AlegriasCante", 0, "alca00", "Tirititrán", "alca00-145", "LDalca00145"},
      {"AlegriasCante", 1, "alca01", "Ay... la Bahía", "145ca01", "LDalca01145"},
      {"AlegriasCante", 4, "alca04", "Quién te ha 'quitaito' el color", "145ca04", "LDalca04145"},
      {"AlegriasCante", 12, "alca12", "¿Cómo quieres que te abra?", "alca12145", "LDalca12145"},
      {"AlegriasGuitarra", 2, "algu00", "Silencio", "algu00", "LDalgu00"},
      {"AlegriasGuitarra", 3, "algu03", "Escobilla Alegrias", "algu03145", "LDalgu03145"},
      {"AlegriasGuitarra", 11, "algu11", "Sólo Compás x 1", "algu11145", "LDalgu11145"},
      {"AlegriasCompas", 6, "espera", "Espera 1 segundo", "espera", "espera"},
      {"SoleaCompas", 6, "espera", "Espera 1 segundo", "espera", "espera"},
      {"AlegriasBaile", 1, "alesco040", "Escobilla Lenta 40", "alescobilla040", "LDalescobilla040"},
      {"AlegriasBaile", 6, "alesco090", "Escobilla Lenta 90", "alescobilla090", "LDalescobilla090"},
      {"AlegriasBaile", 7, "alesco100", "Escobilla Media 100", "alescobilla100", "LDalescobilla100"},
      {"AlegriasBaile", 14, "alesco170", "Escobilla Media 170", "alescobilla170", "LDalescobilla170"},
      {"AlegriasBaile", 15, "alesco180", "Escobilla R\xC3\xA1pida 180", "alescobilla180", "LDalescobilla180"},
      {"SoleaCante", 12, "soca12", "Me toquen a rebato", "soca1270", "LDsoca1270"},
      {"SoleaGuitarra", 25, "sogu25", "Escobilla Solea", "sogu2570", "LDsogu2570"},
      {"SoleaGuitarra", 24, "sogu24", "Detalle Bulerías 2", "sogu2470", "LDsogu2470"},
      {"SoleaBaile", 1, "soesco40pu", "Escobilla Pulgar 40", "soesco40pu", "LDsoesco40pu"},
      {"SoleaBaile", 21, "soesco140pu", "Escobilla Pulgar 140", "soesco140pu", "LDsoesco140pu"},
      {"SoleaBaile", 22, "soesco140ra", "Escobilla Rasgeo 140", "soesco140ra", "LDsoesco140ra"},
      {"SoleaBaile", 42, "soesco240ra", "Escobilla Rasgeo 240", "soesco240ra", "LDsoesco240ra"},
  };
  for (const Row& expected : rows) {
    SCOPED_TRACE(std::string(expected.list) + " " + std::to_string(expected.key));
    const StyleRow* found = nullptr;
    // The row is bound by reference because its address is kept after the loop; a copy would be
    // gone by then.
    for (const StyleRow& row : specOf(expected.list).rows)
      if (row.key == expected.key) found = &row;
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->clipId, expected.clipId);
    EXPECT_EQ(found->title, expected.title);
    EXPECT_EQ(found->file, expected.file);
    EXPECT_EQ(found->embedded, expected.embedded);
  }
}

TEST(StyleRows, TitlesAreUniquePerListWithPrecomposedAccents) {
  for (const StyleListSpec& spec : kStyleLists) {
    // Both sets start empty for each list, since uniqueness holds only within one: "Espera 1
    // segundo" with the clip "espera" stands in both Compas lists. A duplicate shows as insert's
    // second being false.
    std::set<std::string_view> titles, ids;
    for (const StyleRow& row : spec.rows) {
      EXPECT_TRUE(titles.insert(row.title).second) << row.title;
      EXPECT_TRUE(ids.insert(row.clipId).second) << row.clipId;
      // No combining accent (U+0301 is CC 81 in UTF-8) anywhere.
      EXPECT_EQ(row.title.find("\xCC\x81"), std::string_view::npos) << row.title;
    }
  }
  // The literal is split because a hex escape takes in every hex digit that follows: unsplit, the
  // "a" of "as" would become part of \xAD. The indexes here are screen positions, not keys, so row
  // 8 of AlegriasGuitarra is the one with key 11.
  EXPECT_EQ(kAlegriasCompasRows[0].title, "Palmas Alegr\xC3\xAD" "as");
  EXPECT_EQ(kSoleaCanteRows[6].title, "Acu\xC3\xA9rdate cuando entonces");
  EXPECT_EQ(kAlegriasGuitarraRows[8].title, "S\xC3\xB3lo Comp\xC3\xA1s x 1");
}

// Every preview is a file that the host serves and an asset that the build
// makes: the catalogue's take of the clip at the middle tempo, with guitar.
TEST(StyleRows, EveryPreviewIsTheCataloguesMiddleTake) {
  for (const StyleListSpec& spec : kStyleLists) {
    for (const StyleRow& row : spec.rows) {
      SCOPED_TRACE(row.clipId);
      // One lookup yields both names, so the streamed file and its embedded twin are held to the
      // same catalogue row. Tempo 2 is the middle one and 1 asks for the guitar.
      const auto source = clips::findClipSource(row.clipId, 2, 1, true);
      // The result is dereferenced below, so a clip that the catalogue lacks has to end the test
      // here.
      ASSERT_TRUE(source.has_value());
      EXPECT_EQ(source->row->file, row.file);
      EXPECT_EQ(source->row->asset, row.embedded);
    }
  }
}

}  // namespace
}  // namespace velzora::styles
