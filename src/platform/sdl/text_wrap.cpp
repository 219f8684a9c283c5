#include "platform/sdl/text_wrap.h"

namespace plat {
namespace {

// A piece of a line that a line break may stand before.
struct Piece {
  std::string text;
  bool spaced;  // a space stands before it where it follows on the same line
};

// The code point that starts at `i` in UTF-8, and its length in bytes.
char32_t codePointAt(const std::string& s, std::size_t i, std::size_t& length) {
  const auto lead = static_cast<unsigned char>(s[i]);
  length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (i + length > s.size()) length = s.size() - i;
  char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
  for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return c;
}

// Japanese and Chinese are written without spaces: a line may break before
// and after any of their characters, but never before a closing mark.
bool ideographic(char32_t c) { return (c >= 0x3000 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF); }

bool closing(char32_t c) {
  return c == U'、' || c == U'。' || c == U'」' || c == U'』' || c == U'）' || c == U'！' || c == U'？';
}

std::vector<Piece> pieces(const std::string& line) {
  std::vector<Piece> out;
  bool spaced = false, afterIdeograph = false;
  for (std::size_t i = 0; i < line.size();) {
    if (line[i] == ' ') {
      spaced = true;
      ++i;
      continue;
    }
    std::size_t length = 0;
    const char32_t c = codePointAt(line, i, length);
    if (out.empty() || spaced || ((ideographic(c) || afterIdeograph) && !closing(c)))
      out.push_back({"", spaced && !out.empty()});
    out.back().text += line.substr(i, length);
    afterIdeograph = ideographic(c);
    spaced = false;
    i += length;
  }
  return out;
}

}  // namespace

std::vector<std::string> wrapLines(const std::vector<std::string>& lines, double width,
                                   const std::function<double(const std::string&)>& measure) {
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    if (measure(line) <= width) {
      out.push_back(line);
      continue;
    }
    std::string current;
    for (const Piece& piece : pieces(line)) {
      const std::string longer = current.empty() ? piece.text : current + (piece.spaced ? " " : "") + piece.text;
      if (current.empty() || measure(longer) <= width) {
        current = longer;
      } else {
        out.push_back(current);
        current = piece.text;
      }
    }
    out.push_back(current);
  }
  return out;
}

}  // namespace plat
