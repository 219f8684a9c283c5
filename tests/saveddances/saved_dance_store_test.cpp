// Saving the dance list into a palo's store and opening it back, across
// relaunches of the app, with damaged dances and a damaged store file.

#include <cmath>
#include <fstream>
#include <limits>

#include "saved_test_app.h"
#include "saveddances/saved_dance_keys.h"

namespace velzora::saved_testing {
namespace {

// Saves lists into the two palos' stores, opens them again, mostly after a relaunch, and compares
// every slot with what was put in. A list's contents follow from a seed alone, so the expected
// slots are computed anew after the app has been restarted instead of being carried across.
// Sentinels or other contents go into the list before an open, so that a slot the open fails to
// write cannot pass. The later tests damage single entries through the store, or the whole file
// while no app runs, and check what opens then.
struct SavedCase {
  int dance;
  int palo;
  int seed;  // picks the list's contents
};

// Clips, counts (0 = forever) and labels with accents, a folded take among them.
Slot caseSlot(int seed, int n) {
  static const char* const clips[] = {"alco01", "algu04x03", "soca22", "espera", "sogu25", "vacio", "alca12"};
  static const int plays[] = {1, 0, 37, 2, 4, 1, 3};
  static const char* const labels[] = {"Palmas Alegrías",           "Llamada Alegrías x 3", "Ya levántate gitana",
                                       "Espera 1 segundo",          "Escobilla Soleá",      "...",
                                       "¿Cómo quieres que te abra?"};
  // Seed 2, slot 1 gives i = 3: clip "espera", plays[5] = 1 and the label "Espera 1 segundo 201".
  // The count's index is shifted by the seed once more, so the same clip gets other counts under
  // other seeds. The number at the label's end keeps every slot of every seed apart, as slots stay
  // below 100.
  const std::size_t i = std::size_t(seed + n) % 7;
  return {clips[i], plays[(i + std::size_t(seed)) % 7], std::string(labels[i]) + " " + std::to_string(seed * 100 + n)};
}

void fillCase(SavedApp& s, int seed) {
  for (int n = 1; n <= kSlots; ++n) s.setSlot(n, caseSlot(seed, n));
}

TEST(SavedDanceStore, DancesComeBackWholeAfterARelaunch) {
  // Dances 1 and 5 in both palos, each with its own seed, so a mix-up of stores or of dance
  // numbers brings back the wrong list.
  const SavedCase cases[] = {{1, 0, 1}, {5, 1, 2}, {1, 1, 3}, {5, 0, 4}};
  SavedApp s;
  for (const SavedCase& c : cases) {
    s.choosePalo(c.palo);
    fillCase(s, c.seed);
    s.app().danceList.cambiadodelistado = 12;
    s.openPanel();
    s.tapPanel("botonsavemibaile" + std::to_string(c.dance));
    EXPECT_TRUE(s.panel().visible()) << "a save leaves the panel open";
    EXPECT_EQ(s.app().danceList.cambiadodelistado, 12);
    EXPECT_EQ(s.slot(7), caseSlot(c.seed, 7)) << "the list stays as it was";
  }
  // A second save of Soleá's dance 1 leaves nothing of the first.
  s.choosePalo(0);
  // Seed 9 replaces seed 1 in the same dance, which is why the reopened cases below expect 9
  // there.
  fillCase(s, 9);
  s.openPanel();
  s.tapPanel("botonsavemibaile1");

  // The stored form: text, number, text, as the list had them.
  const plat::LocalStore& alegrias = *s.app().shell.mibailealegrias;
  EXPECT_EQ(alegrias.getText("mibaile05audioinfo01"), caseSlot(2, 1).clip);
  // The store keeps numbers as doubles, hence the cast. For seed 2, slot 20, i is 1 and the count
  // is plays[3] = 2.
  EXPECT_EQ(alegrias.getNumber("mibaile05repetiraudio20"), double(caseSlot(2, 20).plays));
  EXPECT_EQ(alegrias.getText("mibaile05textodescriptivo20"), caseSlot(2, 20).label);
  EXPECT_EQ(alegrias.getText("mibaile02audioinfo01"), std::nullopt) << "dance 2 was never saved";

  s.relaunch();
  const SavedCase reopened[] = {{1, 0, 9}, {5, 1, 2}, {1, 1, 3}, {5, 0, 4}};
  for (const SavedCase& c : reopened) {
    SCOPED_TRACE("dance " + std::to_string(c.dance) + " palo " + std::to_string(c.palo));
    s.choosePalo(c.palo);
    s.fillSentinels();
    // Any value but 1 will do: opening must put the cursor back to 1, unlike a save or a
    // ready-made load, which leave it.
    s.app().danceList.cambiadodelistado = 9;
    s.openPanel();
    s.tapPanel("botonopenmibaile" + std::to_string(c.dance));
    EXPECT_FALSE(s.panel().visible());
    EXPECT_EQ(s.app().danceList.cambiadodelistado, 1);
    for (int n = 1; n <= kSlots; ++n) EXPECT_EQ(s.slot(n), caseSlot(c.seed, n)) << "slot " << n;
  }
}

TEST(SavedDanceStore, OpeningDoesNotRestoreTempoOrGuitar) {
  SavedApp s;
  s.choosePalo(1);
  fillCase(s, 5);
  s.app().clipCatalogue.tempo = 3;
  s.app().clipCatalogue.guitar = 0;
  s.panel().savebaile(2);
  // Changed between the save and the open, so a tempo or guitar brought back from the store would
  // show as 3 or 0.
  s.app().clipCatalogue.tempo = 1;
  s.app().clipCatalogue.guitar = 1;
  s.panel().leerbaile(2);
  EXPECT_EQ(s.app().clipCatalogue.tempo, 1);
  EXPECT_EQ(s.app().clipCatalogue.guitar, 1);
  EXPECT_EQ(s.slot(20), caseSlot(5, 20));
}

TEST(SavedDanceStore, ANeverSavedDanceOpensAsAnEmptyList) {
  SavedApp s;
  s.choosePalo(1);
  s.panel().savebaile(1);  // another dance of the palo exists
  s.fillSentinels();
  s.app().danceList.cambiadodelistado = 9;
  s.openPanel();
  s.tapPanel("botonopenmibaile3");
  EXPECT_EQ(s.app().danceList.cambiadodelistado, 1);
  // Opening a missing dance still writes all twenty slots. If it skipped missing entries, the
  // sentinels would remain.
  for (int n = 1; n <= kSlots; ++n) EXPECT_EQ(s.slot(n), kEmptySlot) << "slot " << n;
}

TEST(SavedDanceStore, DamagedEntriesOpenAsEmptySlotsOrOnePlay) {
  SavedApp s;
  s.choosePalo(0);
  fillCase(s, 6);
  s.panel().savebaile(4);
  plat::LocalStore& store = *s.app().shell.mibailesolea;
  const auto key = [](std::string_view field, int slot) { return savedDanceKey(4, field, slot); };
  // Slots 3 to 6 each lose one of their three entries to a missing or wrongly typed value. The
  // whole slot then opens empty, even though its other two entries are good.
  store.set(key(kClipField, 3), {});
  store.set(key(kLabelField, 4), 12.0);
  store.set(key(kClipField, 5), true);
  store.set(key(kPlaysField, 6), {});
  // Counts the list could never reach.
  const plat::StoreValue badCounts[] = {-1.0,
                                        2.5,
                                        std::numeric_limits<double>::quiet_NaN(),
                                        std::numeric_limits<double>::infinity(),
                                        1e12,
                                        std::string("3"),
                                        true};
  int slot = 7;
  // The seven counts go to slots 7 to 13, leaving the variable at 14, which bounds the check after
  // the relaunch.
  for (const plat::StoreValue& count : badCounts) store.set(key(kPlaysField, slot++), count);
  s.relaunch();

  s.choosePalo(0);
  s.panel().leerbaile(4);
  for (int n : {3, 4, 5, 6}) EXPECT_EQ(s.slot(n), kEmptySlot) << "slot " << n;
  for (int n = 7; n < slot; ++n) {
    const Slot saved = caseSlot(6, n);
    EXPECT_EQ(s.slot(n), (Slot{saved.clip, 1, saved.label})) << "slot " << n;
  }
  // Undamaged slots on either side of the damage come back whole, 14 being the first one after the
  // bad counts.
  for (int n : {1, 2, 14, 20}) EXPECT_EQ(s.slot(n), caseSlot(6, n)) << "slot " << n;
}

TEST(SavedDanceStore, WithNoPaloChosenSaveOnlyFlashesAndOpenOnlyMovesTheCursor) {
  SavedApp s;
  ASSERT_EQ(number(s.app().shell.palocantes), 1000);
  s.fillSentinels();
  s.app().danceList.cambiadodelistado = 6;
  s.app().danceList.savelistado();
  s.panel().savebaile(2);
  // The flash plays even though nothing is stored, so it is no sign that a save took place.
  EXPECT_TRUE(s.panel().saveanimacion->visible());
  EXPECT_TRUE(s.panel().saveanimacion->isPlaying());
  for (const plat::LocalStore* store : {s.app().shell.mibailealegrias.get(), s.app().shell.mibailesolea.get()})
    EXPECT_EQ(store->getText("mibaile02textodescriptivo01"), std::nullopt);
  // The open hides the panel and moves the cursor from 6 to 1, but leaves the slots alone. That
  // differs from a never saved dance of a chosen palo, which empties them.
  s.panel().leerbaile(2);
  EXPECT_FALSE(s.panel().visible());
  EXPECT_EQ(s.app().danceList.cambiadodelistado, 1);
  for (int n = 1; n <= kSlots; ++n) EXPECT_EQ(s.slot(n), SavedApp::sentinel(n));
}

TEST(SavedDanceStore, ADamagedStoreFileIsSetAsideAndSavingWorksAgain) {
  SavedApp s;
  s.choosePalo(1);
  fillCase(s, 7);
  s.panel().savebaile(1);
  // The file is overwritten only once the old app is gone and before the new one starts, so no
  // open database can write over the damage.
  s.relaunchAfter([](const std::filesystem::path& dir) {
    std::ofstream(dir / "velzora.sqlite", std::ios::binary | std::ios::trunc) << "not a database at all";
  });
  bool setAside = false;
  for (const auto& entry : std::filesystem::directory_iterator(s.dataDir()))
    setAside = setAside || entry.path().filename().string().starts_with("velzora.sqlite.damaged-");
  EXPECT_TRUE(setAside);

  s.choosePalo(1);
  s.driver->runFrames(1);
  // Dance 1 was saved before the damage, so its hidden marker shows that the app goes on with an
  // empty store.
  for (int n = 1; n <= kSavedDances; ++n) EXPECT_FALSE(s.panel().open[std::size_t(n)]->visible()) << n;
  fillCase(s, 8);
  s.panel().savebaile(2);
  // A second relaunch makes the new dance come from the file on disk and not from what the running
  // app still holds.
  s.relaunch();
  s.choosePalo(1);
  s.panel().leerbaile(2);
  for (int n = 1; n <= kSlots; ++n) EXPECT_EQ(s.slot(n), caseSlot(8, n)) << "slot " << n;
}

}  // namespace
}  // namespace velzora::saved_testing
