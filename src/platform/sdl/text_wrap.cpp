#include "platform/sdl/text_wrap.h"

namespace plat {
namespace {

std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ') ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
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
    for (const std::string& word : words(line)) {
      const std::string longer = current.empty() ? word : current + ' ' + word;
      if (current.empty() || measure(longer) <= width) {
        current = longer;
      } else {
        out.push_back(current);
        current = word;
      }
    }
    out.push_back(current);
  }
  return out;
}

}  // namespace plat
