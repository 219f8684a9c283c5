#include "root/languages.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace velzora {
namespace {

// Those of the launch messages; the notices have Spanish and English.
constexpr std::array<std::string_view, 5> kLanguages{"en", "es", "de", "fr", "ja"};

}  // namespace

std::string shownLanguage(const std::string& code, std::ostream& err) {
  if (std::find(kLanguages.begin(), kLanguages.end(), code) != kLanguages.end()) return code;
  err << "velzora: no texts in language '" << code << "'; showing English\n";
  return "en";
}

}  // namespace velzora
