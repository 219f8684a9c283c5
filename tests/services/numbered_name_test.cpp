/*
 * Runs numberedName over a table of families, numbers and minimum widths: short numbers gain
 * leading zeros, while longer ones are kept whole, so 1234 at width 3 gives x1234.
 */
#include "services/numbered_name.h"

#include <gtest/gtest.h>

namespace velzora {
namespace {

TEST(NumberedName, TheNumberTakesAtLeastItsDigits) {
  struct Case {
    const char* family;
    int n, digits;
    const char* name;
  };
  for (const Case& c : {Case{"audioinfo", 7, 2, "audioinfo07"}, Case{"al", 9, 2, "al09"}, Case{"al", 10, 2, "al10"},
                        Case{"boton", 18, 2, "boton18"}, Case{"bule", 90, 3, "bule090"}, Case{"bule", 120, 3, "bule120"},
                        Case{"x", 1234, 3, "x1234"}, Case{"mibaile", 0, 2, "mibaile00"}}) {
    EXPECT_EQ(numberedName(c.family, c.n, c.digits), c.name);
  }
}

}  // namespace
}  // namespace velzora
