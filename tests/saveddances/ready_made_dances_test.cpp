// The ready-made dances: their tables, what a load writes and leaves, and
// how the next play folds them.

#include "saveddances/ready_made_dances.h"

#include "clips/clip_sources.h"
#include "saved_test_app.h"

namespace velzora::saved_testing {
namespace {

// Checks the built-in dances at three points: the tables themselves, the list after a load, and
// the list after the play that follows. Each row pairs a length and palo with the panel button
// that loads it and the number of entries expected, and the first two tests walk all the rows.
// Loads go through the panel's buttons or straight through its methods, and the list is then
// compared slot by slot. A load overwrites only as many slots as its dance has and never moves the
// cursor, so several tests plant sentinels or an earlier dance first to see what stays.
struct ReadyMade {
  ReadyMadeLength length;
  int palo;
  const char* button;
  std::size_t slots;
};

// The counts are written out here and not taken from the tables, so a table that gains or loses an
// entry fails until its row is changed too. Only the long dances fill all twenty slots.
constexpr ReadyMade kReadyMade[] = {
    {ReadyMadeLength::Corto, 1, "botonbailecorto", 10}, {ReadyMadeLength::Corto, 0, "botonbailecorto", 9},
    {ReadyMadeLength::Medio, 1, "botonbailemedio", 19}, {ReadyMadeLength::Medio, 0, "botonbailemedio", 18},
    {ReadyMadeLength::Largo, 1, "botonbailelargo", 20}, {ReadyMadeLength::Largo, 0, "botonbailelargo", 20},
};

// Brings a table entry into the form in which SavedApp reads a slot, so that the two compare
// directly.
Slot entrySlot(const ReadyMadeEntry& entry) { return {std::string(entry.clip), entry.plays, std::string(entry.label)}; }

TEST(ReadyMadeDances, EveryEntryPlaysAtEveryTempoWithAndWithoutGuitar) {
  for (const ReadyMade& r : kReadyMade) {
    const auto dance = readyMadeDance(r.length, TablaoPalo{r.palo});
    EXPECT_EQ(dance.size(), r.slots) << r.button << " palo " << r.palo;
    for (const ReadyMadeEntry& entry : dance) {
      SCOPED_TRACE(std::string(entry.clip));
      EXPECT_GE(entry.plays, 1);
      EXPECT_LE(entry.plays, 4);
      EXPECT_FALSE(entry.label.empty());
      // Three tempos, with and without guitar, streamed or not: twelve lookups for each entry, and
      // one without a source fails the test.
      for (int tempo = 1; tempo <= 3; ++tempo)
        for (int guitar : {0, 1})
          for (bool streamed : {false, true})
            EXPECT_TRUE(clips::findClipSource(entry.clip, tempo, guitar, streamed).has_value());
    }
  }
  // 1000 is the palo's value before one is chosen. It must give an empty dance, not fall back on
  // one of the two palos.
  EXPECT_TRUE(readyMadeDance(ReadyMadeLength::Largo, TablaoPalo{1000}).empty());
}

TEST(ReadyMadeDances, ALoadWritesItsSlotsAndLeavesTheRestAndTheCursor) {
  for (const ReadyMade& r : kReadyMade) {
    SCOPED_TRACE(std::string(r.button) + " palo " + std::to_string(r.palo));
    // A fresh app for each row, so no slot can be left over from the dance before.
    SavedApp s;
    s.choosePalo(r.palo);
    s.fillSentinels();
    s.app().danceList.cambiadodelistado = 13;
    s.openPanel();
    s.tapPanel(r.button);
    EXPECT_FALSE(s.panel().visible());
    const auto dance = readyMadeDance(r.length, TablaoPalo{r.palo});
    // Table entries count from 0 and slots from 1, so entry 0 belongs in slot 1.
    for (std::size_t i = 0; i < dance.size(); ++i) EXPECT_EQ(s.slot(int(i) + 1), entrySlot(dance[i])) << i + 1;
    // Soleá's short dance has 9 entries, so slots 10 to 20 must still be sentinels. For a long
    // dance this loop has nothing to check.
    for (int n = int(r.slots) + 1; n <= kSlots; ++n) EXPECT_EQ(s.slot(n), SavedApp::sentinel(n)) << n;
    EXPECT_EQ(s.app().danceList.cambiadodelistado, 13);
  }
}

TEST(ReadyMadeDances, LabelsAreTheDancesOwn) {
  SavedApp s;
  s.choosePalo(1);
  s.panel().crearbailecorto();
  // The same clip, algu04, carries another label in the medium dance below, so labels belong to
  // the entry and cannot be derived from the clip.
  EXPECT_EQ(s.slot(3), (Slot{"algu04", 1, "Llamada 1 compás"}));
  s.panel().crearbailemedio();
  EXPECT_EQ(s.slot(5), (Slot{"algu04", 1, "Llamada / Remate Alegrías"}));
  EXPECT_EQ(s.slot(16), (Slot{"alca12", 1, "¿Cómo quieres que te abra?"}));
  s.choosePalo(0);
  s.panel().crearbailelargo();
  EXPECT_EQ(s.slot(12), (Slot{"sogu25", 2, "Escobilla Soleá"}));
  EXPECT_EQ(s.slot(19), (Slot{"soca22", 1, "Ya levántate gitana"}));
  s.panel().crearbailemedio();
  // The medium dance spells this label and the next without the accents that the long one has.
  // Both spellings are expected as they stand, so evening them out in the tables breaks this test.
  EXPECT_EQ(s.slot(6), (Slot{"sogu25", 1, "Escobilla Solea"}));
  EXPECT_EQ(s.slot(17), (Slot{"soca22", 1, "Ya levantate gitana"}));
}

TEST(ReadyMadeDances, TheMediumDanceAfterTheLongKeepsItsTail) {
  SavedApp s;
  s.choosePalo(1);
  s.panel().crearbailelargo();
  s.panel().crearbailemedio();
  // Alegrías' medium dance has 19 entries, so this slot is its own last one and slot 20 is left
  // from the long dance. Soleá's has 18, which leaves both 19 and 20 from the long one.
  EXPECT_EQ(s.slot(19), (Slot{"algu10", 1, "Cierre Bulerías"}));
  EXPECT_EQ(s.slot(20), (Slot{"algu10", 1, "Cierre Bulerías"}));
  s.choosePalo(0);
  s.panel().crearbailelargo();
  s.panel().crearbailemedio();
  EXPECT_EQ(s.slot(18), (Slot{"sogu21", 1, "Remate Bulerías"}));
  EXPECT_EQ(s.slot(19), (Slot{"soca22", 1, "Ya levántate gitana"}));
  EXPECT_EQ(s.slot(20), (Slot{"sogu21", 1, "Remate Bulerías"}));
}

TEST(ReadyMadeDances, AfterAClearALoadKeepsTheCursorSoTheNextAddGoesToSlotOne) {
  SavedApp s;
  s.choosePalo(0);
  s.app().danceList.deletelistado();
  s.openPanel();
  s.tapPanel("botonbailecorto");
  EXPECT_EQ(s.slot(9), (Slot{"sogu21", 1, "Remate Bulerías"}));
  EXPECT_EQ(s.slot(10), kEmptySlot);
  // These two fields are what the add puts into the slot at the cursor, with one play. The cursor
  // still stands at 1 from the clear, so the dance's first entry is replaced and the free slot 10
  // stays empty.
  s.app().danceList.audioinfoSeleccion = "soca13";
  s.app().danceList.textoaagregar = "Acuérdate cuando entonces";
  s.app().danceList.sumarlistado();
  EXPECT_EQ(s.slot(1), (Slot{"soca13", 1, "Acuérdate cuando entonces"}));
  EXPECT_EQ(s.app().danceList.cambiadodelistado, 2);
}

TEST(ReadyMadeDances, WithNoPaloChosenOnlyThePanelCloses) {
  SavedApp s;
  ASSERT_EQ(number(s.app().shell.palocantes), 1000);
  s.fillSentinels();
  s.app().danceList.cambiadodelistado = 4;
  for (auto load : {&MisBailes::crearbailecorto, &MisBailes::crearbailemedio, &MisBailes::crearbailelargo}) {
    // Called again before each load, since the load before has hidden the panel.
    s.app().danceList.savelistado();
    (s.panel().*load)();
    EXPECT_FALSE(s.panel().visible());
  }
  for (int n = 1; n <= kSlots; ++n) EXPECT_EQ(s.slot(n), SavedApp::sentinel(n));
  EXPECT_EQ(s.app().danceList.cambiadodelistado, 4);
}

TEST(ReadyMadeDances, TheNextPlayFoldsTheTapadosAndASaveAfterItKeepsTheFold) {
  SavedApp s;
  s.choosePalo(1);
  s.openPanel();
  s.tapPanel("botonbailemedio");
  s.openPanel();
  s.tapPanel("botonsavemibaile1");
  // A save leaves the panel open over the list, so it has to be closed before the play button is
  // tapped.
  s.tapPanel("botonsalir");
  s.driver->tap("botonplay");
  EXPECT_FALSE(s.app().danceList.botonsavelistado->visible()) << "no saving while the dance plays";
  // Two plays of alco05 have become one play of alco05x02, with the count moved into the label.
  EXPECT_EQ(s.slot(14), (Slot{"alco05x02", 1, "Tapado Bulerías x 2"}));
  EXPECT_EQ(s.slot(3), (Slot{"algu04x02", 1, "Llamada / Remate 2 compases"})) << "a take stays as it is";
  EXPECT_EQ(s.slot(10), (Slot{"espera", 2, "Espera 1 segundo"})) << "a pause just repeats";
  s.driver->tap("botonplay");  // stops it
  s.openPanel();
  // The list still holds the folded take after the stop, so dance 2 stores the fold while dance 1
  // keeps the two single plays.
  s.tapPanel("botonsavemibaile2");

  s.tapPanel("botonopenmibaile1");
  EXPECT_EQ(s.slot(14), (Slot{"alco05", 2, "Tapado Bulerías"})) << "saved before the play";
  s.openPanel();
  s.tapPanel("botonopenmibaile2");
  EXPECT_EQ(s.slot(14), (Slot{"alco05x02", 1, "Tapado Bulerías x 2"}));

  s.openPanel();
  s.tapPanel("botonbailelargo");
  s.driver->tap("botonplay");
  EXPECT_EQ(s.slot(15), (Slot{"alco05x04", 1, "Tapado Bulerías x 4"}));
  // A count above one is not enough for a fold: alco01 keeps its two plays.
  EXPECT_EQ(s.slot(1), (Slot{"alco01", 2, "Palmas Alegrías"}));
}

}  // namespace
}  // namespace velzora::saved_testing
