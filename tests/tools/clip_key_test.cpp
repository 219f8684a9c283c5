/*
 * Checks how a clip's key is found: first from a record's text, then from a clip's name, and last
 * over the finished asset list, where the takes of each palo must agree. A key is a count of
 * semitones above E together with a mode.
 */
#include "clip_key.h"

#include <gtest/gtest.h>

#include <map>
#include <variant>

#include "catalog.h"

namespace assetgen {
namespace {

TEST(ClipKey, RecordTextsNameTheNoteAboveTheGuitarsEShapes) {
  struct Case {
    std::string_view text;
    Key key;
  };
  // The fallback is a key that no text below spells out, so a result equal to it shows that the
  // text gave none.
  const Key none{7, Mode::Major};
  // Counting semitones up from E gives Sol 3, Sol# 4, La 5 and Mib 11.
  for (const Case& c : {Case{"Sol (cejilla al 3 en Mi)", {3, Mode::Major}},
                        Case{"Sol menor (cejilla al 3 en Mi menor)", {3, Mode::Minor}},
                        Case{"Sol# (cejilla al 4)", {4, Mode::Major}}, Case{"Sol # (cejilla al 4 en Mi)", {4, Mode::Major}},
                        Case{"La", {5, Mode::Major}}, Case{"Mib", {11, Mode::Major}}, Case{"Ninguna", none},
                        Case{"", none}})
    EXPECT_EQ(keyFromRecordText(c.text, Mode::Major, none), c.key) << c.text;
}

TEST(ClipKey, AlegriasInGMajorItsSilencioInGMinorSoleaOnGSharp) {
  EXPECT_EQ(keyOfClip("alca01"), (Key{3, Mode::Major}));
  EXPECT_EQ(keyOfClip("algu05"), (Key{3, Mode::Major}));
  EXPECT_EQ(keyOfClip("alco01"), (Key{3, Mode::Major})) << "no key in its record: the palo's";
  EXPECT_EQ(keyOfClip("algu00"), (Key{3, Mode::Minor}));
  EXPECT_EQ(keyOfClip("soca01"), (Key{4, Mode::Phrygian}));
  EXPECT_EQ(keyOfClip("soesco170pu"), (Key{4, Mode::Phrygian}));
}

// A dance of one palo never changes key at a hand-over.
TEST(ClipKey, EveryTakeOfAPaloWithAGuitarOrASingerIsInOneKey) {
  std::map<char, std::map<int, int>> keys;  // palo letter -> key -> takes
  for (const Asset& a : allAssets()) {
    const auto* clip = std::get_if<DanceClip>(&a.recipe);
    if (!clip || clip->track == TrackKind::Compas || clip->track == TrackKind::Escobilla) continue;
    if (clip->key.mode == Mode::Minor) continue;  // the Silencio
    // The third letter tells the palo, as in LDalca and LDsoca. Note and mode are packed into one
    // number, distinct while mode values stay below 4.
    ++keys[a.name[2]][clip->key.aboveE * 4 + int(clip->key.mode)];
  }
  ASSERT_EQ(keys.size(), 2u);
  for (const auto& [palo, seen] : keys) EXPECT_EQ(seen.size(), 1u) << palo;
}

}  // namespace
}  // namespace assetgen
