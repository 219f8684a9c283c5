// The clip information: which record every selectable clip shows, the
// records' exact texts and the form of their verses and explanations, and
// the panel following the selection frame by frame.

#include <algorithm>
#include <map>
#include <set>

#include "style_test_app.h"
#include "styles/clip_info.h"

namespace velzora::styles_testing {
namespace {

using styles::ClipInfoRecord;
using styles::findClipInfo;
using styles::findClipInfoRecord;

// Splits at line breaks and keeps empty lines, which stanzas() relies on: "a\n\nb" gives "a", ""
// and "b". The result has at least one element, because the piece after the last break is added
// even when it is empty. The views point into the given text, so that text must outlive them.
std::vector<std::string_view> lines(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find('\n', from)) != std::string_view::npos; from = at + 1)
    out.push_back(text.substr(from, at - from));
  out.push_back(text.substr(from));
  return out;
}

// Lines per stanza: "4+4" for two stanzas of four lines.
std::string stanzas(std::string_view text) {
  std::string form;
  int count = 0;
  for (std::string_view line : lines(text)) {
    // A blank line closes the stanza counted so far: "a\nb\n\nc" gives "2+1". Two blank lines in a
    // row would show as a stanza of 0, so stray spacing changes the form and is noticed.
    if (line.empty()) {
      form += std::to_string(count) + "+";
      count = 0;
    } else {
      ++count;
    }
  }
  // The last stanza has no blank line after it, so its count is added here.
  return form + std::to_string(count);
}

// Counts end marks that stand before a space or at the very end, so an ellipsis counts once and a
// point inside a number does not count: "Uno... dos." has two sentences. A mark followed by a line
// break is not counted, so use this on text of one line.
int sentences(std::string_view text) {
  int count = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if ((text[i] == '.' || text[i] == '?' || text[i] == '!') && (i + 1 == text.size() || text[i + 1] == ' ')) ++count;
  return count;
}

// Throws on an unknown key rather than returning null, so a mistyped key fails the running test
// with the key in the message instead of dereferencing a null pointer.
const ClipInfoRecord& record(std::string_view key) {
  const ClipInfoRecord* found = findClipInfoRecord(key);
  if (!found) throw std::out_of_range(std::string(key));
  return *found;
}
std::string_view text(std::string_view key) { return record(key).fields[4]; }

TEST(ClipInfo, EverySelectableClipShowsItsRecordAndTheRestShowNone) {
  // Maps each clip id to the key of the record it must show. Most clips have a record of their
  // own; the entries added after the two loops of own ids borrow the record of another clip.
  std::map<std::string, std::string> expected;
  for (const char* own : {"alca00", "alca01", "alca02", "alca03", "alca04", "alca10", "alca11", "alca12", "soca00",
                          "soca01", "soca02", "soca10", "soca11", "soca12", "soca13", "soca14", "soca21", "soca22",
                          "soca23", "algu00", "algu01", "algu03", "algu04", "algu05", "algu09", "algu10", "algu11",
                          "alco01", "alco02", "alco03", "alco04", "alco06", "espera"})
    expected[own] = own;
  for (int n : {1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14, 21, 22, 23, 24, 25, 26, 27}) {
    const std::string id = (n < 10 ? "sogu0" : "sogu") + std::to_string(n);
    expected[id] = id;
  }
  expected["algu07"] = "algu03";
  expected["algu06"] = "algu04";
  expected["alco05"] = "alco02";
  // The 21 tempos from 40 to 240 give three clips each. The soesco ids carry the plain number and
  // the alesco ids pad it to three digits, as in soesco40pu and alesco040.
  for (int bpm = 40; bpm <= 240; bpm += 10) {
    expected["soesco" + std::to_string(bpm) + "pu"] = "soesco";
    expected["soesco" + std::to_string(bpm) + "ra"] = "soesco";
    expected[(bpm < 100 ? "alesco0" : "alesco") + std::to_string(bpm)] = "algu03";
  }
  // 33 listed ids, 18 sogu ids, 3 borrowed ones and 63 tempo clips make 117. An id entered twice
  // would merge silently in the map, and this count shows it.
  ASSERT_EQ(expected.size(), 117u);
  std::set<std::string_view> shown;
  for (const auto& [id, key] : expected) {
    const ClipInfoRecord* found = findClipInfo(id);
    ASSERT_NE(found, nullptr) << id;
    EXPECT_EQ(found->key, key) << id;
    shown.insert(found->key);
  }
  // The 51 clips with their own record plus the shared soesco make 52; the other borrowed keys are
  // already among the 51.
  EXPECT_EQ(shown.size(), 52u) << "every record is reached";
  EXPECT_EQ(styles::kClipInfoRecords.size(), 52u);
  // Near misses that must find nothing: ids with an x02 style suffix, soesco, which is a record's
  // key but no clip's id, tempos padded the wrong way, another letter case and a trailing space.
  // The lookup by clip id is therefore exact, with no trimming or prefix matching.
  for (const char* none : {"soco01", "soco05", "alco02x02", "alco05x04", "algu04x03", "algu11x02", "vacio", "",
                           "soesco", "alesco40", "soesco040pu", "ALCA00", "alca00 "})
    EXPECT_EQ(findClipInfo(none), nullptr) << none;
  // Every row of every style list is a clip of this table or a Soleá compás clip.
  for (const auto& spec : styles::kStyleLists)
    for (const auto& row : spec.rows)
      EXPECT_TRUE(expected.count(std::string(row.clipId)) || row.clipId.starts_with("soco")) << row.clipId;
}

TEST(ClipInfo, FieldsOneToFourAreTheRecordsOwnTexts) {
  struct Fields {
    std::string_view key, title, performers, length, keyAndCapo;
  };
  // The columns follow the order of the record's fields 0 to 3. The fifth field is left to the
  // tests of verses and shared texts, and here it only has to be non-empty.
  const Fields rows[] = {
      {"soca01", "Soleá de Alcalá baja.", "Canta Quirsal", "9", "Sol# (cejilla al 4)"},
      {"soca02", "Soleá de Alcalá baja.", "Canta Quirsal", "9", "Sol# (cejilla al 4)"},
      {"soca00", "Salida de Soleá de Alcalá.", "Canta Quirsal", "3", "Sol# (cejilla al 4)"},
      {"soca10", "Salida de Soleá por Bulería.", "Canta Quirsal", "4", "Sol# (cejilla al 4)"},
      {"soca11", "Bulería por soleá corta.", "Canta Quirsal", "7", "Sol# (cejilla al 4)"},
      {"soca12", "Soleá de Cádiz. Estilo Tinojo.", "Canta Quirsal", "9", "Sol# (cejilla al 4)"},
      {"soca13", "Soleá de Palvero.", "Canta Quirsal", "7", "Sol# (cejilla al 4)"},
      {"soca14", "Soleá de Cádiz. Estilo valiente de Tinojo.", "Canta Quirsal", "7", "Sol# (cejilla al 4)"},
      {"soca21", "Bulería de Utrera.", "Canta Quirsal", "6", "Sol# (cejilla al 4)"},
      {"soca22", "Bulería de Utrera con coletilla.", "Canta Quirsal", "10 (7 de letra + 3 de coletilla)",
       "Sol# (cejilla al 4)"},
      {"soca23", "Coletilla final.", "Canta Quirsal", "5 (4 de coletilla + 1 de remate)", "Sol# (cejilla al 4)"},
      {"sogu01", "Introducción de Soleá tradicional", "Toca Bexta", "3", "Sol# (cejilla al 4)"},
      {"sogu02", "Llamada de Soleá", "Toca Bexta", "1", "Sol# (cejilla al 4)"},
      {"sogu03", "Falseta de Soleá", "Toca Bexta", "4", "Sol# (cejilla al 4)"},
      {"sogu04", "Falseta corta de Soleá", "Toca Bexta", "2", "Sol# (cejilla al 4)"},
      {"sogu05", "Falseta corta de Soleá", "Toca Bexta", "2", "Sol# (cejilla al 4)"},
      {"sogu06", "Falseta de Soleá", "Toca Bexta", "4", "Sol# (cejilla al 4)"},
      {"sogu07", "Cambio a Soleá por Bulería", "Toca Bexta", "1", "Sol# (cejilla al 4)"},
      {"sogu11", "Llamada de Soleá por Bulería", "Toca Bexta", "1", "Sol# (cejilla al 4)"},
      {"sogu12", "Falseta de Soleá por Bulería", "Toca Bexta", "8", "Sol# (cejilla al 4)"},
      {"sogu13", "Falseta de Soleá por Bulería", "Toca Bexta", "6", "Sol# (cejilla al 4)"},
      {"sogu14", "Cambio a Bulería", "Toca Bexta", "2", "Sol# (cejilla al 4)"},
      {"sogu21", "Llamada de Bulería", "Toca Bexta", "1", "Sol# (cejilla al 4)"},
      {"sogu22", "Sólo Compás", "Toca Bexta", "1", "Sol# (cejilla al 4)"},
      {"sogu23", "Detalle Guitarra", "Toca Bexta", "2", "Sol# (cejilla al 4)"},
      {"sogu24", "Detalle Guitarra", "Toca Bexta", "2", "Sol# (cejilla al 4)"},
      {"sogu25", "Escobilla Soleá", "Toca Bexta", "1", "Sol# (cejilla al 4)"},
      {"sogu26", "Escobilla Soleápor Bulería", "Toca Bexta", "1", "Sol# (cejilla al 4)"},
      {"sogu27", "Escobilla Bulería", "Toca Bexta", "1", "Sol# (cejilla al 4)"},
      {"soesco", "Escobilla", "Toca Bexta", "1", "Sol # (cejilla al 4 en Mi)"},
      {"alca00", "Salida de Alegrías de Cádiz.", "Canta Ordelia", "4", "Sol (cejilla al 3 en Mi)"},
      {"alca01", "Alegrías de Cádiz. Lunesca.", "Canta Ordelia", "11 (7 de letra + 4 de coletilla)",
       "Sol (cejilla al 3 en Mi)"},
      {"alca02", "Alegrías de Cádiz. Brenzo", "Canta Ordelia", "11 (7 de letra + 4 de coletilla)",
       "Sol (cejilla al 3 en Mi)"},
      {"alca03", "Alegrías de Cádiz. Arvido.", "Canta Ordelia", "11 (7 de letra + 4 de coletilla)",
       "Sol (cejilla al 3 en Mi)"},
      {"alca04", "Alegrías de Cádiz (alta)", "Canta Ordelia", "11 (7 de letra + 4 de coletilla)",
       "Sol (cejilla al 3 en Mi)"},
      {"alca10", "Bulería de Cádiz clásica", "Canta Ordelia", "8 (4 de letra + 4 de coletilla)",
       "Sol (cejilla al 3 en Mi)"},
      {"alca11", "Bulería de Cádiz clásica", "Canta Ordelia", "12 (8 de letra + 4 de coletilla)",
       "Sol (cejilla al 3 en Mi)"},
      {"alca12", "Bulería de Cádiz de Zurdel", "Canta Ordelia", "10 (6 de letra + 4 de coletilla)",
       "Sol (cejilla al 3 en Mi)"},
      {"algu00", "Silencio de Alegrías", "Toca Bexta", "6 de Soleá", "Sol menor (cejilla al 3 en Mi menor)"},
      {"algu01", "Falseta de Alegrías", "Toca Bexta", "6", "Sol (cejilla al 3 en Mi)"},
      {"algu03", "Escobilla", "Toca Bexta", "2", "Sol (cejilla al 3 en Mi)"},
      {"algu04", "Remate / Llamada", "Toca Bexta", "Variable / Opcional", "Sol (cejilla al 3 en Mi)"},
      {"algu05", "Subida a Bulería", "Toca Bexta", "2", "Sol (cejilla al 3 en Mi)"},
      {"algu09", "Cierre por Alegrías", "Toca Bexta", "1", "Sol (cejilla al 3 en Mi)"},
      {"algu10", "Cierre por Bulerías", "Toca Bexta", "1", "Sol (cejilla al 3 en Mi)"},
      {"algu11", "Solo compás", "Toca Bexta", "Variable / Opcional", "Sol (cejilla al 3 en Mi)"},
      {"alco01", "Palmas por Alegrías", "Palmas Murenda", "Variable / Opcional", "Ninguna"},
      {"alco02", "Tapado", "Murenda & Bexta.", "Variable / Opcional", "Ninguna"},
      {"alco04", "Palmas por Bulerías", "Murenda & Talvino.", "Variable / Opcional", "Ninguna"},
      {"alco03", "Subida a Bulerías", "Palmas Murenda.", "Variable / Opcional", "Ninguna"},
      {"alco06", "Subida y Cierre", "Palmas Murenda.", "Variable / Opcional", "Ninguna"},
      {"espera", "Espera", "  ", "  ", "  "},
  };
  // One row for each of the 52 records, so a new record needs a row here as well as a higher
  // count.
  ASSERT_EQ(std::size(rows), 52u);
  for (const Fields& f : rows) {
    SCOPED_TRACE(f.key);
    const ClipInfoRecord& r = record(f.key);
    EXPECT_EQ(r.fields[0], f.title);
    EXPECT_EQ(r.fields[1], f.performers);
    EXPECT_EQ(r.fields[2], f.length);
    EXPECT_EQ(r.fields[3], f.keyAndCapo);
    // These four are single-line texts; only the fifth field may hold line breaks.
    for (std::size_t n = 0; n < 4; ++n) EXPECT_EQ(r.fields[n].find('\n'), std::string_view::npos);
    EXPECT_FALSE(r.fields[4].empty());
  }
}

TEST(ClipInfo, VersesAndExplanationsHaveTheirForms) {
  // The second value is the form stanzas() returns: "4+3" is a stanza of four lines, a blank line
  // and a stanza of three.
  const std::pair<const char*, const char*> verses[] = {
      {"soca01", "4"}, {"soca02", "4"}, {"soca11", "4"}, {"soca12", "4"}, {"soca13", "3"},   {"soca14", "3"},
      {"soca21", "6"}, {"soca22", "4+3"}, {"soca23", "3"}, {"alca00", "4"}, {"alca01", "4+4"}, {"alca02", "4+4"},
      {"alca03", "4+4"}, {"alca04", "4+4"}, {"alca10", "4+5"}, {"alca11", "4+4"}, {"alca12", "4+3"},
      {"soca00", "1"}, {"algu00", "1+1"},
  };
  for (const auto& [key, form] : verses) EXPECT_EQ(stanzas(text(key)), form) << key;
  // The third line stands wholly in brackets. Checking its last character too means that nothing,
  // not even a space, follows the closing one.
  EXPECT_EQ(lines(text("soca11"))[2].front(), '(');
  EXPECT_EQ(lines(text("soca11"))[2].back(), ')');
  EXPECT_TRUE(lines(text("soca22"))[3].ends_with("(bis)")) << "the fourth line is sung twice";

  // Prose: one paragraph of so many sentences.
  const std::pair<const char*, int> prose[] = {
      {"sogu01", 1}, {"sogu02", 1}, {"sogu03", 2}, {"sogu07", 1}, {"sogu14", 1}, {"sogu22", 1},
      {"sogu23", 1}, {"sogu25", 1}, {"soesco", 3}, {"espera", 1}, {"algu09", 1}, {"algu10", 2},
  };
  // The line count is checked along with the sentences because sentences() misses an end mark that
  // stands before a line break.
  for (const auto& [key, count] : prose) {
    EXPECT_EQ(lines(text(key)).size(), 1u) << key;
    EXPECT_EQ(sentences(text(key)), count) << key;
  }
  // Goes over the whole table, so the sogu and alco records missing from the list above must be a
  // single paragraph too. The algu records are left out because algu00 has two stanzas.
  for (const auto& r : styles::kClipInfoRecords) {
    if (r.key.starts_with("sogu") || r.key.starts_with("alco") || r.key == "soesco") {
      EXPECT_EQ(lines(r.fields[4]).size(), 1u) << r.key;
    }
  }
}

TEST(ClipInfo, SharedTextsAreOneText) {
  const std::vector<std::vector<const char*>> shared = {
      {"sogu03", "sogu04", "sogu05", "sogu06", "sogu12", "sogu13", "algu01"},
      {"sogu02", "sogu11", "sogu21"},
      {"sogu25", "sogu26", "sogu27"},
      {"sogu23", "sogu24"},
      {"soca00", "soca10"},
  };
  // Holds one text per group. If two groups had the same text, the set would end up smaller than
  // the list of groups.
  std::set<std::string_view> distinct;
  for (const auto& group : shared) {
    for (const char* key : group) EXPECT_EQ(text(key), text(group.front())) << key;
    distinct.insert(text(group.front()));
  }
  EXPECT_EQ(distinct.size(), shared.size());
  EXPECT_NE(text("soca01"), text("soca02"));
  // algu10 repeats the text of algu09 and goes on after a space, which agrees with the one and two
  // sentences expected of them above.
  EXPECT_TRUE(text("algu10").starts_with(std::string(text("algu09")) + " "));
  // sogu07 and sogu14 differ only in the rhythm reached.
  EXPECT_EQ(text("sogu07").substr(0, text("sogu07").rfind(" a la ")),
            text("sogu14").substr(0, text("sogu14").rfind(" a la ")));
  // Also guards the comparison before it: if neither text held " a la ", rfind would give npos,
  // substr would keep both texts whole, and the two checks could not both pass.
  EXPECT_NE(text("sogu07"), text("sogu14"));
  // These pairs agree in all five fields, not only in the explanation.
  for (const auto& [a, b] : {std::pair{"sogu03", "sogu06"}, {"sogu04", "sogu05"}, {"sogu23", "sogu24"}})
    EXPECT_EQ(record(a).fields, record(b).fields) << a << " " << b;
  // sogu12 and sogu13 share their explanation but keep their own lengths, 8 and 6, so they cannot
  // be merged into one record.
  EXPECT_NE(record("sogu12").fields[2], record("sogu13").fields[2]);
}

// Starts the app in the Soleá lists and reads the information panel as the user would see it. A
// test selects a row through select(), which also runs the frame the panel needs to follow, and
// then compares shown() with the record's texts.
struct InfoPanel : ::testing::Test {
  StyleApp s{"botonsolea"};
  AppRoot& app = s.app();
  // The panel's text objects are read from index 1 to 5 while the result counts from 0, so
  // shown()[0] is the record's fields[0].
  std::vector<std::string> shown() {
    std::vector<std::string> texts;
    for (std::size_t n = 1; n <= 5; ++n) texts.push_back(app.styleBrowser.InfoCantes->infocante[n]->text());
    return texts;
  }
  void select(StyleList& list, int key) {
    // The row has to be scrolled into view before it can be tapped, and the frame has to come
    // after the tap, since the panel takes up the new selection frame by frame.
    s.bringIntoView(list, key);
    s.tapLabel(list, key);
    s.driver.runFrames(1);
  }
};

TEST_F(InfoPanel, FollowsTheSelectionFrameByFrameShownOrHidden) {
  // Five empty strings, the state of a panel with nothing to show.
  EXPECT_EQ(shown(), std::vector<std::string>(5)) << "empty before any selection";
  select(*app.styleBrowser.SoleaCante, 22);
  // The texts below are right although the panel is hidden, so opening it later needs no refresh.
  EXPECT_FALSE(app.styleBrowser.InfoCantes->visible());
  EXPECT_EQ(shown()[0], "Bulería de Utrera con coletilla.");
  EXPECT_EQ(shown()[4], std::string(text("soca22")));
  select(*app.styleBrowser.SoleaBaile, 27);  // soesco170pu
  EXPECT_EQ(shown()[3], "Sol # (cejilla al 4 en Mi)");
  const auto pulgar = shown();
  select(*app.styleBrowser.SoleaBaile, 28);  // soesco170ra
  // Both clips at 170 lead to the one soesco record, so moving between them leaves every text the
  // same.
  EXPECT_EQ(shown(), pulgar);
  select(*app.styleBrowser.SoleaCompas, 6);
  // The pairs of spaces are the record's own texts, so this panel is filled and differs from the
  // five empty strings of a cleared one.
  EXPECT_EQ(shown(), (std::vector<std::string>{"Espera", "  ", "  ", "  ", std::string(text("espera"))}));
}

TEST_F(InfoPanel, AClipWithoutARecordClearsThePanel) {
  // Fills the panel first, so that the empty texts at the end can only come from clearing it.
  select(*app.styleBrowser.SoleaCante, 12);
  ASSERT_EQ(shown()[0], "Soleá de Cádiz. Estilo Tinojo.");
  select(*app.styleBrowser.SoleaCompas, 1);
  // Shows that the tap did select soco01, so the panel is empty for want of a record and not
  // because the row was missed.
  EXPECT_EQ(app.danceList.audioinfoSeleccion, "soco01");
  EXPECT_EQ(shown(), std::vector<std::string>(5)) << "no texts of another clip";
}

TEST_F(InfoPanel, ClosedByItsButtonTheBackKeyHomeAndTheMenuEntries) {
  select(*app.styleBrowser.SoleaGuitarra, 4);
  app.styleBrowser.InfoCantes->setVisible(true);
  EXPECT_EQ(shown()[0], "Falseta corta de Soleá");
  s.driver.tap("InfoCantes/BotonVolver");
  EXPECT_FALSE(app.styleBrowser.InfoCantes->visible());
  // Closing the panel leaves the selected clip as it was.
  EXPECT_EQ(app.danceList.audioinfoSeleccion, "sogu04");

  app.styleBrowser.InfoCantes->setVisible(true);
  // back() returns true when the press leaves the app, so false means that the panel used the
  // press up.
  EXPECT_TRUE(s.driver.back() == false);
  EXPECT_FALSE(app.styleBrowser.InfoCantes->visible());
  EXPECT_FALSE(app.shellScreens.homemovieclip->visible()) << "the press that closes the panel stays in the dance builder";

  for (void (ShellScreens::*close)() : {&ShellScreens::irasolocompas, &ShellScreens::iratutorial,
                                          &ShellScreens::irakaraoke, &ShellScreens::reproduccion,
                                          &ShellScreens::irahome}) {
    // Opened again each time, because the call before has closed it. No frame runs between the
    // call and the check, so each of these methods has to hide the panel itself before it returns.
    app.styleBrowser.InfoCantes->setVisible(true);
    (app.shellScreens.*close)();
    EXPECT_FALSE(app.styleBrowser.InfoCantes->visible());
  }
}

}  // namespace
}  // namespace velzora::styles_testing
