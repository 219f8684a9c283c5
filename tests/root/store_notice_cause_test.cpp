// The unsaved notice names the cause the stores found.
#include <gtest/gtest.h>

#include <string>

#include "root/store_notice.h"

namespace velzora {
namespace {

TEST(StoreNoticeCause, EachCauseHasItsOwnLineInEnglishAndSpanish) {
  // A cause with a fragment of the line expected in each language; the full wording can change
  // around the fragment.
  struct Case {
    plat::StoreTrouble cause;
    const char* english;
    const char* spanish;
  };
  for (const Case& c : {Case{plat::StoreTrouble::unsavedHeld, "Another program is holding", "Otro programa"},
                        Case{plat::StoreTrouble::unsavedDiskFull, "The disk is full", "El disco está lleno"},
                        Case{plat::StoreTrouble::unsavedReadOnly, "read-only", "solo lectura"},
                        Case{plat::StoreTrouble::unsavedOther, "could not be written", "No se ha podido escribir"}}) {
    for (const char* language : {"en", "es"}) {
      SCOPED_TRACE(std::string(c.english) + " " + language);
      // A new notice for each pair, so neither visibility nor text can be left over from the cause
      // before.
      AvisoAlmacen notice(language);
      notice.mostrar(c.cause);
      EXPECT_TRUE(notice.visible());
      const std::string line = notice.texto02->text();
      // The line only has to contain the fragment, "solo lectura" for a read-only store in
      // Spanish, while the title below must match exactly.
      EXPECT_NE(line.find(std::string(language) == "en" ? c.english : c.spanish), std::string::npos) << line;
      EXPECT_EQ(notice.Titulo->text(), std::string(language) == "en" ? "Not saved" : "Sin guardar");
    }
  }
}

}  // namespace
}  // namespace velzora
