/*
 * Runs wrapLines over a table of lines and widths, measuring text by its byte count so that each
 * expected break can be worked out by hand.
 */
#include "platform/sdl/text_wrap.h"

#include <gtest/gtest.h>

namespace plat {
namespace {

// Every byte one unit wide.
double bytes(const std::string& s) { return double(s.size()); }

struct WrapCase {
  const char* why;
  std::vector<std::string> lines;
  double width;
  std::vector<std::string> expected;
};

TEST(TextWrap, BreaksAtSpacesWithinTheWidth) {
  // At width 8, "uno dos" takes 7 and adding " tres" would make 12, so tres starts a new line. In
  // the closing mark case two ideographs would fill the width of 6, but the mark would then begin
  // a line, so the second one moves down with it.
  const std::vector<WrapCase> cases{
      {"a line that fits stays whole, spaces and all", {"dos  palabras"}, 20, {"dos  palabras"}},
      {"an empty line stays", {"", "x"}, 5, {"", "x"}},
      {"words fill each line as far as they fit", {"uno dos tres cuatro"}, 8, {"uno dos", "tres", "cuatro"}},
      {"a word exactly the width fits", {"abcd efgh"}, 4, {"abcd", "efgh"}},
      {"a word wider than the field stands alone", {"a abcdefghij b"}, 5, {"a", "abcdefghij", "b"}},
      {"hard breaks are kept, each line wrapped on its own", {"uno dos", "tres"}, 4, {"uno", "dos", "tres"}},
      {"runs of spaces at a break are dropped", {"uno    dos"}, 5, {"uno", "dos"}},
      // Each of these characters is three bytes wide.
      {"a line of ideographs breaks between any two", {"あいうえお"}, 6, {"あい", "うえ", "お"}},
      {"a closing mark stays with the character before it", {"あい、う"}, 6, {"あ", "い、", "う"}},
      {"a word after an ideograph may break from it with no space", {"あいApp"}, 6, {"あい", "App"}},
  };
  for (const WrapCase& c : cases) EXPECT_EQ(wrapLines(c.lines, c.width, bytes), c.expected) << c.why;
}

}  // namespace
}  // namespace plat
